#pragma once

#include <array>
#include <cstddef>

namespace mor {

// One element for each value of an enumeration that counts from 0.
template <typename Enum, typename Element, std::size_t Size>
struct EnumArray : std::array<Element, Size> {
  Element& operator[](Enum index) { return this->at(static_cast<std::size_t>(index)); }
  const Element& operator[](Enum index) const { return this->at(static_cast<std::size_t>(index)); }
};

}  // namespace mor
