#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "framework/text/real.h"

namespace mor {

// A place in the operator table, counted from 1.
struct OperatorPosition {
  int position = 0;

  bool operator==(const OperatorPosition&) const = default;
};

// What a name stands for: an operator or a constant.
using NameMeaning = std::variant<OperatorPosition, Real>;

// Names are exact in their letter case, and count up to their 64th character. The first meaning
// given to a name stays, though a later one still uses up room.
class NameDictionary {
 public:
  // Takes all the memory that names of `size` bytes can need. Until then there is no room.
  void InitNameDictionary(int size);

  // False for an empty name, and when the room is used up.
  bool DictionaryInsert(std::string_view name, const NameMeaning& meaning);
  std::optional<NameMeaning> DictionaryLookup(std::string_view name) const;

  // Enters the names of a field string for an operator that is being inserted into the table, and
  // moves the operators from that position on up by one. Without room for all, nothing changes.
  bool RegisterOperatorNames(int position, std::string_view names);

 private:
  struct Entry {
    std::size_t start = 0;  // Of its name among the spellings.
    std::size_t length = 0;
    NameMeaning meaning;
  };

  std::string spellings_;
  std::vector<Entry> entries_;
  int free_ = 0;
};

}  // namespace mor
