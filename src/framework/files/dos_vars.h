#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/dos/dos.h"

namespace mor {

struct Expansion {
  std::string text;
  // A variable whose value starts with the character 127 took the place of the whole text.
  bool replaced = false;
};

// Puts the value of each environment variable in the place of its %NAME% reference.
Expansion ExpandDosVars(const Dos& dos, std::string_view text, std::size_t max_length);

}  // namespace mor
