#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "catalogue/windows/catalogue_context.h"

namespace mor {

// PromptForLine for a text, which is edited as a string expression. Nothing when the user gives up
// or the expression has no value.
std::optional<std::string> PromptForText(const CatalogueContext& context, std::string_view text,
                                         Key first_key = Key::kNone);

}  // namespace mor
