/*
 * Lets the user edit one line in a desk window, with Spectrum keyboard modes and keywords.
 * ReadSpectrumLine sets up the window and runs a LineEditor, which alternates between Redraw and
 * WaitForKey. A key either changes the EditedLine at once or leaves its input in pending_, and the
 * next Redraw takes that into the line only if the result fits. The text carries its cursor as a
 * CursorMark byte, both on the way in and on the way out.
 */
#include "framework/desk/line_input.h"

#include <algorithm>
#include <utility>

#include "framework/desk/key_wait.h"
#include "framework/desk/line_display.h"
#include "framework/desk/spectrum_keys.h"
#include "framework/text/strings.h"
#include "framework/text/tokens.h"

namespace mor {
namespace {

// By mode; the second three with Caps Lock.
constexpr std::string_view CursorLetters = "LEGCEG";

bool IsQuoted(std::string_view text) {
  // The text includes the cursor mark, so an empty string is 3 bytes long: quote, cursor, quote.
  // Text with the cursor outside the quotes does not count as quoted.
  return text.size() >= 3 && text.front() == QuoteChar && text.back() == QuoteChar;
}

// Whether the last thing outside quotes is STOP, the Spectrum's way out of an INPUT.
bool StopEntered(std::string_view text) {
  bool in_quotes = false;
  bool stop = false;
  for (const char character : text) {
    if (character == QuoteChar) {
      in_quotes = !in_quotes;
    } else if (!in_quotes && character != CursorMark) {
      // Each character outside quotes replaces the answer, so STOP counts only if no other one
      // follows it.
      stop = CodeOf(character) == kStopToken;
    }
  }
  return stop;
}

// The text being edited, as what lies before the cursor and what lies behind it.
struct EditedLine {
  explicit EditedLine(std::string_view text) : before(text.substr(0, text.find(CursorMark))) {
    // Without a cursor mark, before takes the whole text and after stays empty, which puts the
    // cursor at the end. Otherwise the + 1 skips the mark itself.
    after = text.substr(std::min(before.size() + 1, text.size()));
  }

  std::string Text() const { return before + CursorMark + after; }

  void CursorLeft() { MoveCursor(std::max(LengthOf(before) - 1, 0)); }
  void CursorRight() { MoveCursor(LengthOf(before) + 1); }
  void CursorHome() { MoveCursor(0); }
  void CursorEnd() { MoveCursor(LengthOf(before) + LengthOf(after)); }
  void DeleteBeforeCursor() { DeleteLastChar(before); }
  void DeleteAfterCursor() { DeleteFirstChar(after); }

  void MoveCursor(std::size_t position) {
    const std::string whole = before + after;
    before = whole.substr(0, position);
    // The position may lie one past the end when the cursor moves right. substr then takes what
    // there is, and using the size of before instead of the position keeps this second call in
    // range.
    after = whole.substr(before.size());
  }

  std::string before;
  std::string after;
};

// One call of ReadSpectrumLine.
class LineEditor {
 public:
  LineEditor(std::string_view text, const LineInputOptions& options, const LineInputField& field)
      : field_(field),
        options_(options),
        terminal_(field.desk.terminal()),
        area_(field.desk.GetWindowExtent(field.window)),
        line_(text),
        quoted_(!options.no_quoted_mode && IsQuoted(text)),
        start_row_(area_.height) {
    // The key is only peeked at, so it stays queued and becomes the first input of Edit. Only a
    // key from the type-ahead queue can replace the old text, not one still waiting in the
    // keyboard.
    if (options.replace_on_type && IsPrintable(terminal_.keys.type_ahead.PeekKey())) {
      line_.before = line_.after = quoted_ ? std::string{QuoteChar} : "";
    }
  }

  bool Edit() {
    while (true) {
      // Drawing first also takes in what the previous key gave, so the line is complete when Enter
      // or Esc is handled.
      Redraw();
      // The saver is not allowed here, so the wait cannot end with a cleared screen and the key is
      // all that is needed.
      const Key key =
          WaitForKey(terminal_, {.desk = &field_.desk, .shift_digits = options_.spectrum_keys}).key;
      if (key == Key::kShiftChange) FollowShiftKeys();
      if (key == Key::kEsc) return false;
      if (key != Key::kEnter) {
        HandleKey(key);
      } else if (options_.spectrum_keys && StopEntered(Text())) {
        return false;
      } else if (!quoted_ || IsQuoted(Text())) {
        return true;
      } else {
        // A line that began in quotes is not accepted without them. Enter just moves it back to
        // the bottom row of a cleared window, and editing goes on.
        start_row_ = area_.height;
        field_.desk.ClearWindow();
      }
    }
  }

  std::string Text() const { return line_.Text(); }

 private:
  // Takes the pending input into the line if there is room for it, and shows the line.
  void Redraw() {
    std::vector<DisplayCell> display = Display();
    // What does not fit is given up in this order: the new input, then characters before the
    // cursor, then those behind it. A text that is too long from the start is cut in the same way.
    while (!Fits(display)) {
      if (!pending_.empty()) {
        pending_.clear();
      } else if (!line_.before.empty()) {
        line_.DeleteBeforeCursor();
      } else {
        line_.DeleteAfterCursor();
      }
      display = Display();
    }
    // The display already shows the pending input in this place, so the line catches up with it
    // without being built again.
    line_.before += std::exchange(pending_, "");

    // The - 1 keeps an exactly full row from counting as a further one: at a width of 32, 32 cells
    // give 0 and 33 give 1. In a window 4 rows high, 33 cells therefore start on row 3.
    const int further_rows = (static_cast<int>(display.size()) - 1) / area_.width;
    start_row_ = std::min(start_row_, area_.height - further_rows);
    DrawLineInput(field_, display, start_row_,
                  options_.spectrum_keys ? FontSet::kSpectrum : FontSet::kCodePage);
  }

  std::vector<DisplayCell> Display() const {
    const bool caps_lock = terminal_.keys.shift_state.IsDown(kCapsLockOn);
    std::string text = Text();
    if (!pending_.empty()) text.insert(line_.before.size(), 1, PendingMark);
    return BuildLineDisplay(
        text, pending_,
        {.attribute = field_.desk.WindowAttribute(),
         .cursor_letter = CursorLetters[static_cast<int>(mode_) + (caps_lock ? 3 : 0)],
         .keyword_set = options_.keyword_set,
         .spell_keywords = options_.spectrum_keys});
  }

  // The last cell of the window stays empty.
  bool Fits(const std::vector<DisplayCell>& display) const {
    // BuildLineDisplay cuts its cells at kMaxString, so the number of cells alone would not reveal
    // a text that is too long.
    return std::ssize(display) < area_.width * area_.height &&
           LengthOf(Text()) + LengthOf(pending_) <= kMaxString;
  }

  // Only the change itself counts: a key typed while both are still held keeps the mode.
  void FollowShiftKeys() {
    const ShiftState& shift = terminal_.keys.shift_state;
    if (shift.HasChanged(kShiftDown | kAltDown) && shift.IsDown(kShiftDown) &&
        shift.IsDown(kAltDown)) {
      ToggleMode(KeyboardMode::kExtended);
    }
  }

  void ToggleMode(KeyboardMode mode) { mode_ = mode_ == mode ? KeyboardMode::kLetters : mode; }

  void HandleKey(Key key) {
    switch (key) {
      case Key::kTab:
        if (mode_ != KeyboardMode::kGraphics) ToggleMode(KeyboardMode::kExtended);
        break;
      case Key::kBackspace: line_.DeleteBeforeCursor(); break;
      case Key::kDelete: line_.DeleteAfterCursor(); break;
      case Key::kLeft: line_.CursorLeft(); break;
      case Key::kRight: line_.CursorRight(); break;
      case Key::kHome: line_.CursorHome(); break;
      case Key::kEnd: line_.CursorEnd(); break;
      default:
        pending_ = InputOf(key);
        // A leading cursor mark means an editing command, not text. It must not reach the line,
        // where it would be a second cursor.
        if (pending_.starts_with(CursorMark)) ApplyEditSequence();
    }
  }

  // Turns a key into the bytes to insert, or into an editing command. TakeMode is called only once
  // a digit or letter key has matched, so other keys do not use up extended mode.
  std::string InputOf(Key key) {
    for (int digit = 0; digit <= 9; ++digit) {
      const char name = static_cast<char>('0' + digit);
      if (key == CharKey(name)) return DigitKeyToken(TakeMode(), KeyShift::kPlain, digit);
      if (key == ShiftDigit(digit)) return DigitKeyToken(TakeMode(), KeyShift::kShift, digit);
      if (key == Alt(name)) return DigitKeyToken(TakeMode(), KeyShift::kAlt, digit);
    }
    for (char name = 'A'; name <= 'Z'; ++name) {
      const int letter = name - 'A';
      if (key == CharKey(name)) return {LetterKeyToken(TakeMode(), KeyShift::kShift, letter)};
      // Capitals were caught just above as shifted letters, so only small letters get this far.
      if (UpCaseAscii(key) == CharKey(name)) {
        return {LetterKeyToken(TakeMode(), KeyShift::kPlain, letter)};
      }
      if (key == Alt(name) && options_.spectrum_keys) {
        return {LetterKeyToken(TakeMode(), KeyShift::kAlt, letter)};
      }
    }
    return IsPrintable(key) ? std::string{KeyChar(key)} : "";
  }

  // Extended mode lasts for one key.
  KeyboardMode TakeMode() {
    // Graphics mode, unlike extended mode, stays on until it is toggled.
    return mode_ == KeyboardMode::kExtended ? std::exchange(mode_, KeyboardMode::kLetters) : mode_;
  }

  void ApplyEditSequence() {
    // Emptying pending_ keeps the command out of the next Redraw. The byte behind the cursor mark
    // says which command it is.
    switch (EditCode{std::exchange(pending_, "")[1]}) {
      case EditCode::kLeft: line_.CursorLeft(); break;
      case EditCode::kRight: line_.CursorRight(); break;
      case EditCode::kDelete: line_.DeleteBeforeCursor(); break;
      case EditCode::kGraphics: ToggleMode(KeyboardMode::kGraphics); break;
      case EditCode::kNothing: break;
    }
  }

  // Both references have to outlive the editor; ReadSpectrumLine's own parameters do.
  const LineInputField& field_;
  const LineInputOptions& options_;
  Terminal& terminal_;
  CellRect area_;
  EditedLine line_;
  bool quoted_;
  int start_row_;        // The line grows upwards, and does not move down again.
  std::string pending_;  // What the last key gave.
  KeyboardMode mode_ = KeyboardMode::kLetters;
};

}  // namespace

bool ReadSpectrumLine(std::string& text, const LineInputOptions& options,
                      const LineInputField& field) {
  field.desk.SetCurrentWindow(field.window);
  if (options.clear_at_start) field.desk.ClearWindow();
  const ActiveWindowScope active(field.desk, field.window);

  LineEditor editor(text, options, field);
  const bool accepted = editor.Edit();
  // The text is replaced even if the user cancelled, so the result alone tells whether to use it.
  text = editor.Text();

  if (options.clear_at_end) field.desk.ClearWindow();
  return accepted;
}

std::optional<std::string> PromptForLine(const LineInputField& field, std::string line,
                                         Key first_key) {
  // The key goes through the type-ahead queue so that the editor finds it before any keystroke.
  if (first_key != Key::kNone) field.desk.terminal().keys.type_ahead.PushKey(first_key);
  if (!ReadSpectrumLine(line, kPlainEdit, field)) return std::nullopt;
  return line;
}

// Builds a string literal with the cursor before its closing quote. Quotes inside are doubled, so
// a"b becomes "a""b", and even an empty value passes IsQuoted.
std::string QuotedForEditing(std::string_view value) {
  std::string text{QuoteChar};
  for (const char character : value) {
    if (character == CursorMark || character == PendingMark) {
      // The editor would take these for its own marks, so they go between quotes as codes.
      text += "\"#" + std::to_string(character) + QuoteChar;
    } else {
      text.append(character == QuoteChar ? 2 : 1, character);
    }
  }
  return text + CursorMark + QuoteChar;
}

}  // namespace mor
