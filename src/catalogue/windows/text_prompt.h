#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "catalogue/windows/catalogue_context.h"

namespace mor {

// Lets the user edit a line in the INPUT window, starting with `first_key` if there is one. Nothing
// when the user gives up.
std::optional<std::string> PromptForLine(const CatalogueContext& context, std::string line,
                                         Key first_key);

// The same for a text, which is edited as a string expression. Nothing, too, when it has no value.
std::optional<std::string> PromptForText(const CatalogueContext& context, std::string_view text,
                                         Key first_key = Key::kNone);

}  // namespace mor
