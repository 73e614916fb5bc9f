/*
 * Keeps all names end to end in one string and finds one by comparing slices of it in the order of
 * insertion. Each entry is charged against free_, which is 0 until InitNameDictionary sets it.
 */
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

void NameDictionary::InitNameDictionary(int size) {
  spellings_.reserve(size);
  // The smallest entry is an operator with one character, 5 bytes, so 4096 bytes hold at most 819
  // entries.
  entries_.reserve(size / (1 + kOperatorEntrySize));
  free_ = size;
}

bool NameDictionary::DictionaryInsert(std::string_view name, const NameMeaning& meaning) {
  // Cut here as in the lookup, so that long names still match.
  name = name.substr(0, kMaxNameLength);
  const int size = LengthOf(name) + (std::holds_alternative<Real>(meaning) ? kConstantEntrySize
                                                                           : kOperatorEntrySize);
  if (name.empty() || size > free_) return false;
  free_ -= size;
  entries_.push_back({spellings_.size(), name.size(), meaning});
  spellings_ += name;
  return true;
}

std::optional<NameMeaning> NameDictionary::DictionaryLookup(std::string_view name) const {
  name = name.substr(0, kMaxNameLength);
  for (const Entry& entry : entries_) {
    if (std::string_view(spellings_).substr(entry.start, entry.length) == name) {
      return entry.meaning;
    }
  }
  return std::nullopt;
}

bool NameDictionary::RegisterOperatorNames(int position, std::string_view names) {
  if (FieldCharCount(names) + kOperatorEntrySize * FieldCount(names) > free_) return false;
  // Runs before the new names are entered, or they would be moved too. For position 3, an operator
  // at 3 moves to 4 and one at 2 stays.
  for (Entry& entry : entries_) {
    auto* const other = std::get_if<OperatorPosition>(&entry.meaning);
    if (other != nullptr && other->position >= position) ++other->position;
  }
  for (int field = 1; field <= FieldCount(names); ++field) {
    DictionaryInsert(GetField(names, field), OperatorPosition{position});
  }
  return true;
}

}  // namespace mor
