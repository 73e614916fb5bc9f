/*
 * Runs a loop of reading a line, evaluating it and writing the answer, with the line itself
 * carried from one round to the next. A result replaces it, so that the next expression can go on
 * from there; after an error it stays as it was read and can be corrected.
 */
#include "calculator/calculator_window.h"

#include <optional>
#include <string>
#include <string_view>

#include "framework/text/number_text.h"
#include "framework/text/strings.h"

namespace mor {
namespace {

constexpr int kBannerWidth = 32;
constexpr std::string_view kBanner[] = {
    "*** QUANTOLOGIC ***",
    "Version 2.1",
    "numbers, strings and formulas",
    "modified for MORVIEW in 1995",
};

constexpr LineInputOptions kFormulaEdit{
    .clear_at_start = true, .clear_at_end = true, .no_quoted_mode = true, .spectrum_keys = true};

void ShowBanner(Desk& desk) {
  desk.ClearWindow();
  desk.SetWindowColours({.bright = true});
  for (const std::string_view line : kBanner) desk.WindowWriteHere(Centred(line, kBannerWidth));
  desk.WindowNewLine();
  desk.ResetWindowColours();
}

std::string TextOf(const FormulaValue& value) {
  return IsString(value) ? std::get<std::string>(value) : RealToShortText(std::get<Real>(value));
}

// A string goes back in quotes, as without them it would be read as an expression. A number goes
// back as the text that was shown, so the next line reckons with those digits.
std::string OfferedLine(const FormulaValue& value) {
  return IsString(value) ? QuotedForEditing(TextOf(value)) : TextOf(value) + CursorMark;
}

void ShowResult(Desk& desk, const FormulaValue& value) {
  desk.WindowFinishRow(desk.WindowWriteText(TextOf(value), FontSet::kSpectrum));
}

void ShowError(Desk& desk, FormulaCode error) {
  desk.SetWindowColours({.ink = Colour::kRed});
  const WriteResult written = desk.WindowWriteText(FormulaErrorText(error));
  desk.ResetWindowColours();
  desk.WindowFinishRow(written);
}

}  // namespace

void CalculatorWindow(BasicEvaluator& evaluator, const LineInputField& field, int output_window) {
  Desk& desk = field.desk;
  desk.SetCurrentWindow(output_window);
  ShowBanner(desk);

  std::string line{CursorMark};
  while (ReadSpectrumLine(line, kFormulaEdit, field)) {
    // The output window is made current again, whichever window the reading has left.
    desk.SetCurrentWindow(output_window);
    if (const std::optional<FormulaValue> value = evaluator.EvaluateWithKind(line)) {
      ShowResult(desk, *value);
      line = OfferedLine(*value);
    } else {
      ShowError(desk, evaluator.FormulaError());
    }
  }
}

}  // namespace mor
