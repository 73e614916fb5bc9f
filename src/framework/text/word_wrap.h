#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/text/char_set.h"

namespace mor {

// Digits and letters, with those of code page 437.
inline constexpr CharSet WrapWordChars = kDigitChars | kLetterChars | CharSet::Range(128, 154) |
                                         CharSet::Range(160, 167) | CharSet::Range(225, 225);

struct WrapSettings {
  char LineBreakChar = '~';   // At the end of a word: ends the line and the hanging indent.
  char IndentChar = '\t';     // At the start of a word: the following lines hang under that word.
  char HardSpaceChar = '\0';  // A blank that does not separate words; NUL for none.
  bool centre = false;
};

// All the lines of a text whose words are separated by blanks, each padded to `width`. A word that
// is too long for a line of its own is cut into pieces.
std::vector<std::string> WrapText(std::string_view text, int width,
                                  const WrapSettings& settings = {});

// One of those lines, counted from 1; blanks past the end of the text.
std::string WrapTextLine(std::string_view text, int width, int line_number,
                         const WrapSettings& settings = {});

// The same for a caption, in which the field separator divides words as well.
std::string WrapCaptionLine(std::string_view text, int width, int line_number,
                            const WrapSettings& settings = {});

// The words between separators, the empty ones included.
int CountTextWords(std::string_view text, char separator);
std::string TextWord(std::string_view text, int n, char separator);

}  // namespace mor
