#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/desk/desk.h"
#include "framework/text/real.h"
#include "spectrum/formats/text_file.h"

namespace mor {

// Columns of the text that flash in every line.
struct TextMark {
  int start = 1;
  int length = 0;
};

// Shows the text in a buffer. Its owner fills in the first three members.
struct TextView {
  Desk& desk;
  int window;
  MutableBytes buffer;

  LoadedText loaded;
  TextLines text;
  int left_column = 0;  // The characters hidden at the left.
  int top_line = 0;     // The lines hidden above.
  TextMark mark;
};

// Tells the view what now lies in its buffer, and takes it back to the first line and column.
void TextViewSetText(TextView& view, LoadedText loaded);

int TextViewCountLines(const TextView& view);
// Empty when the text has no line n.
std::string_view TextViewGetLine(const TextView& view, int n);
Real TextViewPercentLoaded(const TextView& view, std::int32_t file_size);

void TextViewDraw(const TextView& view);
// Draws into a part of the window, in its current colours.
void TextViewDrawLines(const TextView& view, const CellRect& inside);

struct MarkedLine {
  std::string before;
  std::string marked;
  std::string after;

  bool operator==(const MarkedLine&) const = default;
};

// The `width` characters from `first_column` on, padded with blanks and parted at the mark.
MarkedLine SplitMarkedLine(std::string_view line, int first_column, int width, TextMark mark);

void TextViewLineUp(TextView& view);
void TextViewLineDown(TextView& view);
void TextViewPageUp(TextView& view);
void TextViewPageDown(TextView& view);
void TextViewHome(TextView& view);
void TextViewEnd(TextView& view);
void TextViewScrollLeft(TextView& view);
void TextViewScrollRight(TextView& view);

}  // namespace mor
