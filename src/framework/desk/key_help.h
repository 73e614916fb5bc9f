#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace mor {

// Turns the readable form of a key-help text into its bytes. "[F2]" marks a key's name: it becomes
// a count byte, which is drawn as a blank, and the name, which is drawn in the key colours.
// {LEFT} {RIGHT} {UP} {DOWN} {ENTER} {TAB} {ALT} {CTL} and {ESC} become the glyphs of key caps.
std::string KeyHelpText(std::string_view markup);

// A count byte is 1 to this.
inline constexpr int kLongestKeyName = 7;

// The "|" fields of a title or key line, by what is held down.
inline constexpr int kAltField = 3;

// The key help of one window, in the form that KeyHelpText takes. Each text has up to four "|"
// fields: plain, with Ctrl, with Alt, with both. A field "~" says that no key applies, and one that
// ends in "$" is completed by Desk::ExtendKeyHelp.
struct WindowKeyHelp {
  std::string title;
  // By the kind of the loaded file. A kind without a line takes that of the nearest lower kind.
  std::map<int, std::string> key_lines;
  // The window's name in the Alt help of the others; Alt with its initial makes it active.
  std::string alt_name;
};

// One entry for each window, in the order of their numbers.
using StatusLineTemplate = std::vector<WindowKeyHelp>;

// The usual title: "NAME:|{CTL}+|{ALT}+".
std::string WindowTitle(std::string_view name);

// Adds an item to a key line, behind a blank unless it is the first.
void AppendKeyHelp(std::string& text, std::string_view markup);

}  // namespace mor
