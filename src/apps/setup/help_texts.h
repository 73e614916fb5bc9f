#pragma once

#include <string>

#include "framework/text/word_wrap.h"

namespace mor {

inline constexpr WrapSettings kHelpMarkup{.HardSpaceChar = '\xFA'};

// The manual of MORVIEW.CFG, by the number of an entry of its template, ready to be wrapped with
// kHelpMarkup. Every entry has a description; a few have no example.
std::string HelpDescriptions(int number);
std::string HelpExamples(int number);

}  // namespace mor
