#pragma once

namespace mor {

// The longest string that the suite builds or stores: its files give the length in one byte.
inline constexpr int kMaxString = 255;

}  // namespace mor
