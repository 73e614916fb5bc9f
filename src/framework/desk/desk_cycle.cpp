// The desk's window cycle, and the key help that follows the active window.

#include <algorithm>
#include <utility>

#include "framework/desk/desk.h"
#include "framework/text/fields.h"
#include "framework/text/strings.h"

namespace mor {
namespace {

constexpr std::size_t kMaxCycle = 8;
// A key line that is longer than this takes no further window name.
constexpr std::size_t kRoomForWindowNames = 60;

// upper_bound finds the first line of a higher kind, so the one before it belongs to this kind or
// to the nearest lower one: with lines for 0 and 3, kind 2 gets that of 0. A kind below the lowest
// gets an empty text. The view points into help.
std::string_view KeyLineFor(const WindowKeyHelp& help, int kind) {
  const auto above = help.key_lines.upper_bound(kind);
  if (above == help.key_lines.begin()) return "";
  return std::prev(above)->second;
}

}  // namespace

void Desk::SetWindowCycle(std::vector<int> cycle) {
  // The highlight is an XOR, so it has to come off the old active window while the old cycle still
  // names it.
  HighlightWindowFrame(ActiveWindow());
  WindowCycle = std::move(cycle);
  // The minimum keeps resize from growing a short list; windows behind the eighth are dropped.
  WindowCycle.resize(std::min(WindowCycle.size(), kMaxCycle));
  cycle_position_ = 0;
  HighlightWindowFrame(ActiveWindow());
}

int Desk::ActiveWindow() const {
  return WindowCycle.empty() ? kNoWindow : WindowCycle[cycle_position_];
}

bool Desk::ActivateWindow(int window, int kind) {
  const auto place = std::ranges::find(WindowCycle, window);
  if (place == WindowCycle.end()) return false;
  ActivatePosition(place - WindowCycle.begin(), kind);
  return true;
}

bool Desk::StepThroughCycle(int step, int kind) {
  const std::size_t count = WindowCycle.size();
  if (count < 2) return false;
  // Adding count first keeps a step back from position 0 in range: of 3 windows, 0 + 3 - 1 gives
  // position 2.
  ActivatePosition((cycle_position_ + count + step) % count, kind);
  return true;
}

// If the position is already the active one, the two XORs cancel out and the frame stays
// highlighted.
void Desk::ActivatePosition(std::size_t position, int kind) {
  HighlightWindowFrame(ActiveWindow());
  cycle_position_ = position;
  HighlightWindowFrame(ActiveWindow());
  RefreshKeyHelp(kind);
}

int Desk::AltLetterWindow(Key key) const {
  const auto named = std::ranges::find_if(key_help_, [key](const WindowKeyHelp& help) {
    return !help.alt_name.empty() && key == Alt(help.alt_name.front());
  });
  return named == key_help_.end() ? kNoWindow : static_cast<int>(named - key_help_.begin()) + 1;
}

bool Desk::ActivateWindowByKey(Key key, int kind) {
  switch (key) {
    case Key::kTab: return ActivateNextWindow(kind);
    case Key::kShiftTab: return ActivatePreviousWindow(kind);
    default: return ActivateWindow(AltLetterWindow(key), kind);
  }
}

int Desk::ExchangeActiveWindow(int window, bool push, int kind) {
  if (WindowCycle.empty()) return kNoWindow;
  const int previous = std::exchange(WindowCycle[cycle_position_], window);
  // A push leaves the previous window's highlight on, and changing back without push takes off
  // only the new one's: pushing 5 over 2 toggles 5, and the way back to 2 toggles 5 again.
  HighlightWindowFrame(push ? window : previous);
  RefreshKeyHelp(kind);
  return previous;
}

void Desk::ShowHelpLine(std::string_view text, const WindowColours& colours) {
  WriteScreenText(terminal_, {1, 1}, Centred(text, kColumns), colours);
}

void Desk::ShowKeyHelp(int window, int kind) {
  key_help_kind_ = kind;
  Cell cell{1, kRows};
  int name_left = 0;
  for (const char character : KeyHelpLine(window, kind)) {
    // The glyphs of key caps start at 8, above kLongestKeyName, so they are not taken for counts.
    // The bytes 2, 'F', '2' give a blank in the help colour and then two characters in the key
    // colour.
    const bool is_count = character >= 1 && character <= kLongestKeyName;
    const bool in_name = !is_count && name_left > 0;
    name_left = is_count ? character : name_left - 1;
    terminal_.text_engine.DrawGlyph(cell, is_count ? ' ' : character,
                                    in_name ? key_help_colours_.key : key_help_colours_.help, {});
    ++cell.column;
  }
}

std::string Desk::KeyHelpLine(int window, int kind) const {
  if (window < 1 || window > std::ssize(key_help_)) return Blanks(kMessageWidth);
  const WindowKeyHelp& help = key_help_[window - 1];
  const int field = key_help_variant_ + 1;

  const std::string title = KeyHelpText(GetField(help.title, field));
  std::string text = KeyHelpText(GetField(KeyLineFor(help, kind), field));
  if (text == "~") text = "*** no key! ***";
  if (text.ends_with('$')) {
    text.pop_back();
    ExtendKeyHelp(field, kind, text);
  }
  return title + Centred(text, kMessageWidth - LengthOf(title));
}

void Desk::AppendOtherWindows(std::string& text) const {
  for (const int window : WindowCycle) {
    // The length is tested before a name is added, so a text of exactly 60 characters still takes
    // one more and ends up longer.
    if (window == ActiveWindow() || text.size() > kRoomForWindowNames) continue;
    const std::string& name = key_help_.at(window - 1).alt_name;
    // The name "Code" goes in as "[C]ode". substr(1) throws on an empty name, so each window added
    // here needs one.
    AppendKeyHelp(text, '[' + name.substr(0, 1) + ']' + name.substr(1));
  }
}

}  // namespace mor
