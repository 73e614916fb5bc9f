#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace mor {

// What a byte of code page 437 looks like on a text screen, where control codes have pictures too.
char32_t UnicodeOf(std::uint8_t code);
std::string Utf8Of(std::uint8_t code);

// The code of a printable character; nothing when code page 437 lacks it. Never a control code.
std::optional<std::uint8_t> CodePageOf(char32_t character);

}  // namespace mor
