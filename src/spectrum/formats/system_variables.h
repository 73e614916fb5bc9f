#pragma once

#include <cstdint>
#include <string>

#include "framework/zx/keywords.h"
#include "framework/zx/spectrum_ram.h"

namespace mor {

// The system variables are numbered from 1 in the order of their addresses.
inline constexpr int kSysVarCount = 69;

// 0 for a number that no variable has.
int SysVarAddress(int n);

// Address, size, name and values: "23677  2 COORDS  = POINT (10,20)".
std::string SysVarLine(SpectrumRam ram, int n, KeywordSet keywords);

// "BIN 00101010".
std::string BinaryByteText(std::uint8_t byte);

}  // namespace mor
