/*
 * Breaks a text into lines of a fixed width. WrapText feeds the words one by one to a LineFiller,
 * which collects them in line_ and moves each finished line to lines_. The functions for a single
 * line wrap the whole text on every call and pick one line from the result.
 */
#include "framework/text/word_wrap.h"

#include <utility>

#include "framework/text/fields.h"
#include "framework/text/strings.h"

namespace mor {
namespace {

class LineFiller {
 public:
  LineFiller(int width, const WrapSettings& settings) : width_(width), settings_(settings) {}

  void Add(std::string word) {
    // Done after the text was split into words, so these blanks hold a word together.
    if (settings_.HardSpaceChar != '\0') ReplaceChar(word, settings_.HardSpaceChar, ' ');
    while (!word.empty()) {
      TakeIndentMark(word);
      // Strictly less, to leave room for the blank between words: at width 10, a line of 5 takes a
      // word of 4. A word that exactly fills an empty line goes through FillLineFrom instead.
      if (LengthOf(line_) + LengthOf(word) < width_) return Place(std::move(word));
      if (!has_word_) FillLineFrom(word);
      EndLine();
    }
  }

  std::vector<std::string> Finish() {
    // Without a word, line_ holds at most the indent, which must not become a line of its own.
    if (has_word_) EndLine();
    return std::move(lines_);
  }

 private:
  // An indent that would leave no room for text is ignored.
  void TakeIndentMark(std::string& word) {
    if (word.size() < 2 || word.front() != settings_.IndentChar) return;
    DeleteFirstChar(word);
    const int column = LengthOf(line_) + 1;
    // Behind a line of 5 characters and a blank, the word starts after 6, so the indent is 6.
    // Staying below the width keeps at least one column free, without which Add would never
    // finish.
    indent_ = column < width_ ? column : 0;
  }

  void Place(std::string word) {
    const bool ends_paragraph = word.back() == settings_.LineBreakChar;
    if (ends_paragraph) word.pop_back();
    if (has_word_) line_ += ' ';
    line_ += word;
    has_word_ = true;
    if (ends_paragraph) {
      // Cleared before EndLine, which already starts the next line with the indent.
      indent_ = 0;
      EndLine();
    }
  }

  void FillLineFrom(std::string& word) {
    const int room = width_ - LengthOf(line_);
    line_.append(word, 0, room);
    DeleteLeft(word, room);
  }

  void EndLine() {
    lines_.push_back(settings_.centre ? Centred(line_, width_) : LeftInField(line_, width_));
    line_ = Blanks(indent_);
    has_word_ = false;
  }

  const int width_;
  const WrapSettings settings_;
  std::vector<std::string> lines_;
  std::string line_;
  int indent_ = 0;
  bool has_word_ = false;
};

}  // namespace

std::vector<std::string> WrapText(std::string_view text, int width, const WrapSettings& settings) {
  // With no width, FillLineFrom could not shorten a word and Add would loop forever.
  if (width < 1) return {};
  LineFiller filler(width, settings);
  for (const std::string_view word : SplitFields(text, ' ')) filler.Add(std::string(word));
  return filler.Finish();
}

std::string WrapTextLine(std::string_view text, int width, int line_number,
                         const WrapSettings& settings) {
  const std::vector<std::string> lines = WrapText(text, width, settings);
  if (line_number < 1 || line_number > std::ssize(lines)) return Blanks(width);
  return lines[line_number - 1];
}

std::string WrapCaptionLine(std::string_view text, int width, int line_number,
                            const WrapSettings& settings) {
  std::string words(text);
  ReplaceChar(words, FieldSeparator, ' ');
  return WrapTextLine(words, width, line_number, settings);
}

int CountTextWords(std::string_view text, char separator) { return FieldCount(text, separator); }

std::string TextWord(std::string_view text, int n, char separator) {
  return GetFieldBy(text, n, separator);
}

}  // namespace mor
