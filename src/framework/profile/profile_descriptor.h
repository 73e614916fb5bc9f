#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "framework/memory/string_bound.h"
#include "framework/text/char_set.h"
#include "framework/text/real.h"

namespace mor {

// The characters that the suite's files allow in command lines and in paths.
inline constexpr CharSet CommandChars = CharSet::Range(' ', '~') - CharSet("|");
inline constexpr CharSet PathChars = CharSet::Range('!', '~') - CharSet("*+?|");

// Each kind of value points to its variable, and knows what that variable may hold.

template <typename Number>
struct WholeValue {
  Number* variable = nullptr;
  Number minimum = 0;
  Number maximum = std::numeric_limits<Number>::max();

  bool Admits(Real number) const { return number >= minimum && number <= maximum; }
};

using ByteValue = WholeValue<std::uint8_t>;
using IntValue = WholeValue<std::int16_t>;
using WordValue = WholeValue<std::uint16_t>;
using LongValue = WholeValue<std::int32_t>;

// The position, from 0, of one of its key's words.
struct EnumValue : ByteValue {};

template <typename Enum>
EnumValue EnumValueOf(Enum& variable) {
  static_assert(std::is_same_v<std::underlying_type_t<Enum>, std::uint8_t>);
  return {{reinterpret_cast<std::uint8_t*>(&variable)}};
}

// The first of its key's words stands for false, the second for true.
struct BoolValue {
  bool* variable = nullptr;
};

struct RealValue {
  Real* variable = nullptr;
  Real minimum = 0;
  Real maximum = Real(1E30);
  Real scale = 1;  // The variable holds the number of the file times this.

  bool Admits(Real number) const { return number >= minimum && number <= maximum; }
};

struct StringValue {
  std::string* variable = nullptr;
  int max_length = kMaxString;
  CharSet characters = CharSet::All();
};

using ProfileValue = std::variant<EnumValue, BoolValue, ByteValue, IntValue, WordValue, LongValue,
                                  RealValue, StringValue>;

// The values of one key.
struct ProfileDescriptor {
  std::vector<ProfileValue> values;
  // A value equal to its reference is left blank when written. The last reference serves for all
  // further values.
  std::vector<ProfileValue> references;
  // Collects the numbers of the keys that were read, one character each.
  std::string* SeenKeys = nullptr;
};

using ProfileDescriptors = std::span<const ProfileDescriptor>;

// The descriptor of a key with a single value.
inline ProfileDescriptor Single(const ProfileValue& value) { return {.values = {value}}; }

// Lets std::visit choose among lambdas.
template <typename... Cases>
struct Overloaded : Cases... {
  using Cases::operator()...;
};
template <typename... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

}  // namespace mor
