#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/desk/bevel_box.h"
#include "framework/desk/key_help.h"
#include "framework/desk/message_line.h"
#include "framework/desk/terminal.h"
#include "framework/desk/text_window.h"
#include "framework/zx/spectrum_ram.h"
#include "framework/zx/spectrum_screen.h"

namespace mor {

// What a key handler did with a key. An unused key goes on to the next handler.
enum class KeyUse { kUsed, kUnused };

// Cells between a window's text area and its bevel.
struct Margins {
  int top = 0;
  int bottom = 0;
  int left = 0;
  int right = 0;
};

struct WindowLayout {
  CellRect area;  // The text area.
  Margins margins;
  WrapMode wrap_mode = WrapMode::kToTop;
  WindowColours colours;  // The default ones.
  BevelColours bevel;
};

struct DeskWindow {
  WindowLayout layout;
  WindowColours colours;  // The current ones.
  PagedTextWindow text;
};

// What is left out stays as it is.
struct ColourChange {
  std::optional<Colour> ink;
  std::optional<Colour> paper;
  std::optional<bool> bright;
  std::optional<bool> flash;
  std::optional<bool> inverse;
};

struct KeyHelpColours {
  WindowColours help{.ink = Colour::kYellow, .paper = Colour::kBlue};
  WindowColours key{.ink = Colour::kWhite, .paper = Colour::kBlue, .bright = true};
};

// The screen of a graphical program: its windows, numbered from 1, between the help line and the
// key-help line. Text goes to the *current* window and keys to the *active* one. A `kind` is the
// code of the loaded file's type, on which the key help and the window cycle depend.
class Desk {
 public:
  static constexpr int kNoWindow = 0;

  Desk(Terminal& terminal, StatusLineTemplate key_help, const KeyHelpColours& colours = {});
  Desk(const Desk&) = delete;
  Desk& operator=(const Desk&) = delete;
  virtual ~Desk() = default;

  // Adds the program's own items to a key line that ended in "$".
  virtual void ExtendKeyHelp(int field, int kind, std::string& text) const = 0;
  virtual void ChooseWindowCycle(int kind) = 0;
  virtual bool CreateWindows() = 0;

  Terminal& terminal() const { return terminal_; }

  // Windows

  // Gives the new window's number; nothing when there are eight already.
  std::optional<int> AddWindow(const WindowLayout& layout);
  bool AddWindows(std::initializer_list<WindowLayout> layouts);
  void SetCurrentWindow(int window) { current_ = window; }
  // The text area of the current window, or of a given one.
  CellRect GetWindowExtent() const { return GetWindowExtent(current_); }
  CellRect GetWindowExtent(int window) const { return Window(window).layout.area; }
  void SetWindowPaging(bool on) { Current().text.SetPaging(on); }

  // Colours of the current window

  void ResetWindowColours() { Current().colours = Current().layout.colours; }
  void SetWindowColours(const ColourChange& change);
  std::uint8_t WindowAttribute() const;
  void SetWindowAttribute(std::uint8_t attribute);
  // Takes the snapshot's ATTR P if one is given and `attribute` if not; ends inverse and mono.
  void SetAttributeFromSnapshot(std::optional<SpectrumRam> snapshot, std::uint8_t attribute);

  // Text in the current window

  void WindowWriteHere(std::string_view text, FontSet font = FontSet::kCodePage);
  void WindowWriteAt(Cell cell, std::string_view text, FontSet font = FontSet::kCodePage);
  WriteResult WindowWriteText(std::string_view text, FontSet font = FontSet::kCodePage);
  WriteResult WindowWriteChar(char character, FontSet font = FontSet::kCodePage);
  WriteResult WindowWriteTextWith(const Lettering& lettering, std::string_view text);
  WriteResult WindowWriteCharWith(const Lettering& lettering, char character);
  // Writes the text from column 1 of a row, cut or padded to the window's width.
  void WindowWriteRow(int row, std::string_view text, FontSet font = FontSet::kCodePage);
  // Writes a caption, centred and in inverse magenta, on the frame above the text area.
  void WindowWriteCaption(std::string_view caption);
  // Writes blanks to the end of the row, unless `last_write` has just filled it.
  WriteResult WindowFinishRow(const WriteResult& last_write);
  void WindowGotoXY(Cell cell) { Current().text.TextWindowGotoXY(cell); }
  void WindowNewLine();
  void WindowHome() { Current().text.PagedTextWindowHome(); }
  void WindowCursorBack() { Current().text.TextWindowCursorBack(); }
  void ClearWindow();

  // The window cycle. The Activate operations tell whether they did anything.

  void SetWindowCycle(std::vector<int> cycle);
  const std::vector<int>& GetWindowCycle() const { return WindowCycle; }
  int ActiveWindow() const;
  bool ActivateNextWindow(int kind) { return StepThroughCycle(+1, kind); }
  bool ActivatePreviousWindow(int kind) { return StepThroughCycle(-1, kind); }
  bool ActivateWindow(int window, int kind);
  // The window whose name starts with the letter of an Alt key, or kNoWindow.
  int AltLetterWindow(Key key) const;
  // Follows Tab, Shift-Tab and Alt with a window's initial.
  bool ActivateWindowByKey(Key key, int kind);
  // Puts another window in the place of the active one, whose number it gives. A push adds the new
  // window's frame; the exchange back, without push, takes that frame away.
  int ExchangeActiveWindow(int window, bool push, int kind);

  // The help line and the key help

  void ShowHelpLine(std::string_view text, const WindowColours& colours = kMessageColours);
  void ShowKeyHelp(int window, int kind);
  void RefreshKeyHelp(int kind) { ShowKeyHelp(ActiveWindow(), kind); }
  int KeyHelpKind() const { return key_help_kind_; }
  // 0 plain, 1 with Ctrl, 2 with Alt, 3 with both; -1 before the first key wait.
  int KeyHelpVariant() const { return key_help_variant_; }
  void SetKeyHelpVariant(int variant) { key_help_variant_ = variant; }

  // Drawing

  void DrawDesk(std::optional<SpectrumScreen> picture = {}, int picture_window = kNoWindow);
  void DrawWindowBox(int window);
  // These two use exclusive-or, so a second call removes what the first one drew.
  void HighlightWindowFrame(int window);
  void XorWindowCursor(int window, const CellRect& inside, CursorShape shape);
  // Fills a window of 32 x 24 cells with a picture, and the cells around it with its border.
  void DrawWindowPicture(int window, SpectrumScreen picture, Colour border = Colour::kWhite);
  // Shows a picture at double size until a key is pressed. The caller draws the desk again.
  void ShowFullScreenPicture(SpectrumScreen picture, Colour border = Colour::kWhite);
  void MarkWindowFlashCells(SpectrumScreen picture, int window);
  void ClearWindowFlashCells(int window);
  void DeskShowBusy() { ShowBusy(terminal_); }

 protected:
  // For ExtendKeyHelp: the names of the other windows of the cycle, as far as there is room.
  void AppendOtherWindows(std::string& text) const;

 private:
  DeskWindow& Current() { return windows_.at(current_ - 1); }
  const DeskWindow& Window(int window) const { return windows_.at(window - 1); }
  CellRect MarginBox(int window) const;
  bool StepThroughCycle(int step, int kind);
  void ActivatePosition(std::size_t position, int kind);
  std::string KeyHelpLine(int window, int kind) const;

  Terminal& terminal_;
  std::deque<DeskWindow> windows_;
  int current_ = kNoWindow;
  std::vector<int> WindowCycle;
  std::size_t cycle_position_ = 0;
  StatusLineTemplate key_help_;
  KeyHelpColours key_help_colours_;
  int key_help_variant_ = -1;
  int key_help_kind_ = 0;
};

// Makes a window that is not in the cycle the active one for its own lifetime.
class ActiveWindowScope {
 public:
  ActiveWindowScope(Desk& desk, int window)
      : desk_(desk),
        kind_(desk.KeyHelpKind()),
        previous_(desk.ExchangeActiveWindow(window, /*push=*/true, /*kind=*/0)) {}
  ActiveWindowScope(const ActiveWindowScope&) = delete;
  ActiveWindowScope& operator=(const ActiveWindowScope&) = delete;
  ~ActiveWindowScope() { desk_.ExchangeActiveWindow(previous_, /*push=*/false, kind_); }

 private:
  Desk& desk_;
  int kind_;
  int previous_;
};

}  // namespace mor
