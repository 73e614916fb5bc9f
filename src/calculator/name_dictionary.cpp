#include "calculator/name_dictionary.h"

#include "framework/text/fields.h"
#include "framework/text/strings.h"

namespace mor {
namespace {

constexpr int kMaxNameLength = 64;

// The room that an entry takes besides the characters of its name.
constexpr int kOperatorEntrySize = 4;
constexpr int kConstantEntrySize = 8;

}  // namespace

bool NameDictionary::DictionaryInsert(std::string_view name, const NameMeaning& meaning) {
  name = name.substr(0, kMaxNameLength);
  const int size = LengthOf(name) + (std::holds_alternative<Real>(meaning) ? kConstantEntrySize
                                                                           : kOperatorEntrySize);
  if (name.empty() || size > free_) return false;
  free_ -= size;
  meanings_.emplace(name, meaning);
  return true;
}

std::optional<NameMeaning> NameDictionary::DictionaryLookup(std::string_view name) const {
  const auto found = meanings_.find(name.substr(0, kMaxNameLength));
  if (found == meanings_.end()) return std::nullopt;
  return found->second;
}

bool NameDictionary::RegisterOperatorNames(int position, std::string_view names) {
  if (FieldCharCount(names) + kOperatorEntrySize * FieldCount(names) > free_) return false;
  for (auto& [name, meaning] : meanings_) {
    auto* const other = std::get_if<OperatorPosition>(&meaning);
    if (other != nullptr && other->position >= position) ++other->position;
  }
  for (const std::string_view name : SplitFields(names)) {
    DictionaryInsert(name, OperatorPosition{position});
  }
  return true;
}

}  // namespace mor
