#include "catalogue/windows/text_prompt.h"

namespace mor {

std::optional<std::string> PromptForText(const CatalogueContext& context, std::string_view text,
                                         Key first_key) {
  const std::optional<std::string> line =
      PromptForLine(context.input, QuotedForEditing(text), first_key);
  return line ? context.evaluator.EvaluateToText(*line) : std::nullopt;
}

}  // namespace mor
