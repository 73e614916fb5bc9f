// The parsers of number_text.h.

#include <algorithm>
#include <charconv>
#include <cstddef>

#include "framework/text/number_text.h"
#include "framework/text/strings.h"

namespace mor {
namespace {

// Enough for the largest word, 65535. Five digits can still be too many for the type: 70000 is
// read whole and then fails to convert.
constexpr int kMaxWholeDigits = 5;
constexpr int kMaxExponentDigits = 2;

// The whole text as one number; `format` is the base of a whole number.
template <typename Number, typename... Format>
std::optional<Number> FromChars(std::string_view text, Format... format) {
  Number value{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, format...);
  // from_chars is content with the 12 of "12x", so the stop position is checked too. An empty text
  // is an error by itself.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// Turns a position that counts from 1 into an index; anything below 1 means the start.
std::size_t StartOf(const NumberSyntax& syntax) { return std::max(syntax.position, 1) - 1; }

// Collects the characters of a number in the spelling that from_chars understands.
class NumberScanner {
 public:
  // Reads the leading blanks and the sign.
  NumberScanner(std::string_view text, const NumberSyntax& syntax)
      : text_(text.substr(std::min(StartOf(syntax), text.size()))) {
    while (syntax.skip_blanks && Skip(NumberBlankChar)) continue;
    if (syntax.allow_sign) Sign();
  }

  // Steps over `character` but collects `spelling`, which lets a comma be stored as a point.
  bool Take(char character, char spelling) {
    if (!Skip(character)) return false;
    collected_ += spelling;
    return true;
  }

  // from_chars accepts a leading minus but no leading plus, so a plus is passed over without being
  // collected.
  void Sign() {
    if (!Take('-', '-')) Skip('+');
  }

  // Stops at the limit even if more digits follow: with a limit of 5, "1234567" yields 12345 and
  // leaves "67" unread.
  void Digits(std::size_t limit = std::string_view::npos) {
    for (; limit > 0 && next_ < text_.size() && IsDigit(text_[next_]); --limit) {
      collected_ += text_[next_++];
    }
  }

  std::string_view Collected() const { return collected_; }

  template <typename Number>
  std::optional<ParsedNumber<Number>> Result(std::optional<Number> value) const {
    if (!value) return std::nullopt;
    // The count comes from the place reached in the text, not from what was collected: " +42",
    // read with blanks and sign allowed, collects "42" but counts 4.
    return ParsedNumber<Number>{.value = *value, .count = static_cast<int>(next_)};
  }

 private:
  bool Skip(char character) {
    if (!text_.substr(next_).starts_with(character)) return false;
    ++next_;
    return true;
  }

  std::string_view text_;
  std::size_t next_ = 0;
  std::string collected_;
};

template <typename Whole>
std::optional<ParsedNumber<Whole>> TextToWhole(std::string_view text, const NumberSyntax& syntax) {
  NumberScanner scanner(text, syntax);
  scanner.Digits(kMaxWholeDigits);
  return scanner.Result(FromChars<Whole>(scanner.Collected()));
}

template <typename Number>
std::optional<Number> Consume(std::string& text, const NumberSyntax& syntax,
                              const std::optional<ParsedNumber<Number>>& parsed) {
  if (!parsed) return std::nullopt;
  // The count starts at the syntax's position, so text in front of it stays. A successful parse
  // has read at least one digit, which puts that position inside the text.
  text.erase(StartOf(syntax), parsed->count);
  return parsed->value;
}

}  // namespace

std::optional<ParsedNumber<std::uint16_t>> TextToWord(std::string_view text, NumberSyntax syntax) {
  // With no sign allowed, "+5" fails just as "-5" does, since no digit is collected.
  syntax.allow_sign = false;
  return TextToWhole<std::uint16_t>(text, syntax);
}

std::optional<ParsedNumber<std::int16_t>> TextToInt(std::string_view text, NumberSyntax syntax) {
  return TextToWhole<std::int16_t>(text, syntax);
}

// A second point, or a mantissa or exponent without a digit, is collected and fails to convert.
std::optional<ParsedNumber<Real>> TextToReal(std::string_view text, NumberSyntax syntax) {
  NumberScanner scanner(text, syntax);
  // Each pass reads a run of digits, and a point, or a comma where allowed, starts another: "3,25"
  // is collected as "3.25".
  do {
    scanner.Digits();
  } while (scanner.Take('.', '.') || (syntax.comma_as_point && scanner.Take(',', '.')));

  if (syntax.allow_exponent && (scanner.Take('E', 'E') || scanner.Take('e', 'E'))) {
    scanner.Sign();
    // A third exponent digit is left unread: "1E123" gives 1E12.
    scanner.Digits(kMaxExponentDigits);
  }
  return scanner.Result(DecimalToReal(scanner.Collected()));
}

std::optional<std::uint16_t> TakeWord(std::string& text, NumberSyntax syntax) {
  return Consume(text, syntax, TextToWord(text, syntax));
}

std::optional<std::int16_t> TakeInt(std::string& text, NumberSyntax syntax) {
  return Consume(text, syntax, TextToInt(text, syntax));
}

std::optional<Real> TakeReal(std::string& text, NumberSyntax syntax) {
  return Consume(text, syntax, TextToReal(text, syntax));
}

std::optional<Real> DecimalToReal(std::string_view text) {
  const std::optional<double> value = FromChars<double>(text);
  // The double is only a step on the way: Checked rounds it to the precision of a real and refuses
  // what is out of range, such as 1E39.
  return value ? Real::Checked(*value) : std::nullopt;
}

std::optional<ParsedNumber<std::uint16_t>> RadixTextToWord(std::string_view text, Radix radix) {
  std::string digits(text);
  // from_chars would stop at a blank, so they go first: "1010 0101" in binary becomes 165 with a
  // count of 8. A prefix such as "0x" is not understood and gives nothing.
  std::erase(digits, NumberBlankChar);
  const auto value = FromChars<std::uint16_t>(digits, static_cast<int>(radix));
  if (!value) return std::nullopt;
  return ParsedNumber<std::uint16_t>{.value = *value, .count = LengthOf(digits)};
}

}  // namespace mor
