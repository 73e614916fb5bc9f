#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "framework/text/real.h"
#include "platform/dos/bytes.h"

namespace mor {

// The Spectrum's number: a small integer behind a zero byte, or an exponent and a mantissa.
inline constexpr std::size_t kFiveByteNumberSize = 5;

// Nothing for too few bytes or a malformed small integer.
std::optional<std::string> FiveByteNumberText(ByteView bytes);

// For bytes that may hold anything: a malformed or tiny number gives 0, a huge one 1E30.
Real FiveByteToReal(ByteView bytes);

}  // namespace mor
