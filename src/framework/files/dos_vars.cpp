#include "framework/files/dos_vars.h"

#include <algorithm>
#include <optional>

#include "framework/text/strings.h"
#include "framework/text/tokens.h"

namespace mor {
namespace {

constexpr char kReferenceMark = '%';
constexpr char kReplacingMark = 127;
constexpr std::size_t kMaxName = 80;
constexpr std::size_t kMaxValue = 80;

struct Reference {
  std::size_t start;  // Of its first "%".
  std::size_t length;
  std::string name;
};

std::optional<Reference> FindReference(std::string_view text) {
  for (std::size_t open = text.find(kReferenceMark); open != std::string_view::npos;) {
    const std::size_t close = text.find(kReferenceMark, open + 1);
    if (close == std::string_view::npos) break;
    const std::string_view name = text.substr(open + 1, close - open - 1);
    if (!name.empty() && std::ranges::all_of(name, IsWordChar)) {
      return Reference{open, name.size() + 2, UpperCaseOf(name.substr(0, kMaxName))};
    }
    open = close;
  }
  return std::nullopt;
}

// A host path is never cut. One that a command line would split at a blank, or whose letters the
// dialog file could not carry, is given in its DOS form.
std::string ValueOf(const Dos& dos, std::string_view name) {
  std::string value = dos.GetEnv(name);
  if (!value.starts_with('/')) return value.substr(0, kMaxValue);
  constexpr CharSet kPlainChars = CharSet::Range('!', '~') - CharSet("\"|");
  const bool plain = std::ranges::all_of(value, [&](char c) { return kPlainChars.Contains(c); });
  if (plain || !(dos.DirectoryExists(value) || dos.FileExists(value))) return value;
  return dos.FullPath(value);
}

}  // namespace

Expansion ExpandDosVars(const Dos& dos, std::string_view text, std::size_t max_length) {
  std::string expanded(text);
  // Each round takes two "%" away and adds none, so this ends.
  while (const std::optional<Reference> reference = FindReference(expanded)) {
    std::string value = ValueOf(dos, reference->name);
    if (TakeChar(value, kReplacingMark)) {
      TrimLeft(value);
      TrimRight(value);
      return {.text = value.substr(0, max_length), .replaced = true};
    }
    std::erase(value, kReferenceMark);
    expanded.replace(reference->start, reference->length, value);
  }
  return {.text = expanded.substr(0, max_length)};
}

}  // namespace mor
