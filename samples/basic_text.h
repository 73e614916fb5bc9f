#pragma once

#include <string_view>

#include "platform/dos/bytes.h"

namespace mor {

// Turns a listing into the program as the Spectrum holds it. Keywords are written in upper case and
// names in lower case, numbers are whole, and "\a" to "\u" in a string are the user's graphics.
Bytes BasicProgram(std::string_view listing);

}  // namespace mor
