// The desk's windows and the text in them.

#include "framework/desk/desk.h"

#include <algorithm>
#include <utility>

#include "framework/text/strings.h"

namespace mor {
namespace {

constexpr std::size_t kMaxWindows = 8;

}  // namespace

Desk::Desk(Terminal& terminal, StatusLineTemplate key_help, const KeyHelpColours& colours)
    : terminal_(terminal), key_help_(std::move(key_help)), key_help_colours_(colours) {}

std::optional<int> Desk::AddWindow(const WindowLayout& layout) {
  if (windows_.size() == kMaxWindows) return std::nullopt;
  windows_.push_back({.layout = layout,
                      .colours = layout.colours,
                      .text{terminal_, layout.area, layout.wrap_mode}});
  return static_cast<int>(windows_.size());
}

bool Desk::AddWindows(std::initializer_list<WindowLayout> layouts) {
  return std::ranges::all_of(
      layouts, [this](const WindowLayout& layout) { return AddWindow(layout).has_value(); });
}

void Desk::SetWindowColours(const ColourChange& change) {
  WindowColours& colours = Current().colours;
  colours.ink = change.ink.value_or(colours.ink);
  colours.paper = change.paper.value_or(colours.paper);
  colours.bright = change.bright.value_or(colours.bright);
  colours.flash = change.flash.value_or(colours.flash);
  colours.inverse = change.inverse.value_or(colours.inverse);
}

std::uint8_t Desk::WindowAttribute() const {
  const WindowColours& colours = Window(current_).colours;
  return EncodeAttribute({colours.ink, colours.paper, colours.bright, colours.flash});
}

void Desk::SetWindowAttribute(std::uint8_t attribute) {
  const auto [ink, paper, bright, flash] = DecodeAttribute(attribute);
  SetWindowColours({.ink = ink, .paper = paper, .bright = bright, .flash = flash});
}

void Desk::SetAttributeFromSnapshot(std::optional<SpectrumRam> snapshot, std::uint8_t attribute) {
  SetWindowAttribute(snapshot ? (*snapshot)[kAttrPOffset] : attribute);
  Current().colours.inverse = false;
  Current().colours.mono = false;
}

void Desk::WindowWriteHere(std::string_view text, FontSet font) { WindowWriteText(text, font); }

void Desk::WindowWriteAt(Cell cell, std::string_view text, FontSet font) {
  WindowGotoXY(cell);
  WindowWriteHere(text, font);
}

WriteResult Desk::WindowWriteText(std::string_view text, FontSet font) {
  return WindowWriteTextWith({.font = font}, text);
}

WriteResult Desk::WindowWriteChar(char character, FontSet font) {
  return WindowWriteCharWith({.font = font}, character);
}

WriteResult Desk::WindowWriteTextWith(const Lettering& lettering, std::string_view text) {
  DeskWindow& window = Current();
  WriteResult result =
      window.text.WriteCellText(text, window.colours, lettering, window.layout.colours);
  result.stopped = window.text.ReportStopped();
  return result;
}

WriteResult Desk::WindowWriteCharWith(const Lettering& lettering, char character) {
  return WindowWriteTextWith(lettering, {&character, 1});
}

void Desk::WindowWriteRow(int row, std::string_view text, FontSet font) {
  WindowWriteAt({1, row}, LeftInField(text, GetWindowExtent().width), font);
}

void Desk::WindowWriteCaption(std::string_view caption) {
  ResetWindowColours();
  SetWindowColours({.ink = Colour::kMagenta, .inverse = true});
  WindowWriteRow(0, Centred(caption, GetWindowExtent().width));
  ResetWindowColours();
}

WriteResult Desk::WindowFinishRow(const WriteResult& last_write) {
  WriteResult result = last_write;
  while (!result.line_end) result = WindowWriteChar(' ');
  return result;
}

void Desk::WindowNewLine() { Current().text.TextWindowNewLine(Current().layout.colours); }

void Desk::ClearWindow() {
  SetWindowPaging(false);
  ResetWindowColours();
  for (int row = 1; row <= GetWindowExtent().height; ++row) WindowWriteRow(row, "");
  SetWindowPaging(true);
  WindowHome();
}

}  // namespace mor
