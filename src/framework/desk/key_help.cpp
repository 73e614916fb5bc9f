/*
 * Turns key-help markup into the bytes that the desk draws, first replacing key-cap names by
 * glyphs and then bracketed key names by a count byte and the name.
 */
#include "framework/desk/key_help.h"

#include <array>

namespace mor {
namespace {

struct KeyCap {
  std::string_view name;
  std::string_view glyphs;
};

constexpr std::array<KeyCap, 9> kKeyCaps{{
    {"{LEFT}", "\x08"},
    {"{RIGHT}", "\x09"},
    {"{UP}", "\x0A"},
    {"{DOWN}", "\x0B"},
    {"{ENTER}", "\x0C\xD9"},
    {"{TAB}", "\xC4\x0D"},
    {"{ALT}", "\x18\x19"},
    {"{CTL}", "\x1A\x1B"},
    {"{ESC}", "\x1C\x1D"},
}};

std::string WithKeyCaps(std::string text) {
  for (const auto& [name, glyphs] : kKeyCaps) {
    // The search goes on from the replacement, which holds no brace and so cannot match again.
    for (auto at = text.find(name); at != std::string::npos; at = text.find(name, at)) {
      text.replace(at, name.size(), glyphs);
    }
  }
  return text;
}

}  // namespace

std::string KeyHelpText(std::string_view markup) {
  std::string text;
  std::size_t count_at = 0;
  for (const char character : WithKeyCaps(std::string(markup))) {
    if (character == '[') count_at = text.size();
    if (character == ']') {
      // The '[' was copied as a placeholder and now becomes the count: for "[F2]" the text is 3
      // long, and 3 - 0 - 1 gives 2. Key caps are already glyphs by now, so "[{ENTER}]" counts 2
      // as well. Brackets have to come in pairs.
      text[count_at] = static_cast<char>(text.size() - count_at - 1);
    } else {
      text += character;
    }
  }
  return text;
}

std::string WindowTitle(std::string_view name) { return std::string(name) + ":|{CTL}+|{ALT}+"; }

void AppendKeyHelp(std::string& text, std::string_view markup) {
  if (!text.empty()) text += ' ';
  text += KeyHelpText(markup);
}

}  // namespace mor
