#include "catalogue/windows/text_prompt.h"

namespace mor {

std::optional<std::string> PromptForLine(const CatalogueContext& context, std::string line,
                                         Key first_key) {
  if (first_key != Key::kNone) context.terminal().keys.type_ahead.PushKey(first_key);
  if (!ReadSpectrumLine(line, kPlainEdit, context.input)) return std::nullopt;
  return line;
}

std::optional<std::string> PromptForText(const CatalogueContext& context, std::string_view text,
                                         Key first_key) {
  const std::optional<std::string> line = PromptForLine(context, QuotedForEditing(text), first_key);
  return line ? context.evaluator.EvaluateToText(*line) : std::nullopt;
}

}  // namespace mor
