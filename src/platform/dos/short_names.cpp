/*
 * Gives long host names 8.3 names and finds them again. CandidateName yields a numbered series of
 * names for one host name, the first being the preferred one. The table's constructor hands these
 * out, first the preferred names and then later candidates for the losers, and ShortNameOf replays
 * the same series to find what was handed out. Both must therefore draw on the same unchanging
 * series.
 */
#include "platform/dos/short_names.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "platform/dos/bytes.h"

namespace mor {
namespace {

constexpr std::size_t kMaxStem = 8;
constexpr std::size_t kMaxExtension = 3;
constexpr std::string_view kNamePunctuation = "!#$%&'()-@^_`{}~";

constexpr std::string_view kHashDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::size_t kHashLength = 3;
// Three digits tell only 46,656 names apart. A name that keeps colliding gets more of them.
constexpr int kCrowdedAttempt = 8;
constexpr std::size_t kCrowdedHashLength = 6;

char Raise(char character) {
  return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A')
                                              : character;
}

// Dots, blanks and bytes beyond ASCII are not usable, which is why a stem with an inner dot is no
// DOS name.
bool IsUsable(char character) {
  const char upper = Raise(character);
  return (upper >= 'A' && upper <= 'Z') || (upper >= '0' && upper <= '9') ||
         kNamePunctuation.find(upper) != std::string_view::npos;
}

bool FitsIn(std::string_view text, std::size_t room) {
  return text.size() <= room && std::ranges::all_of(text, IsUsable);
}

std::string FirstUsable(std::string_view text, std::size_t count) {
  std::string usable;
  for (const char character : text) {
    if (usable.size() == count) break;
    if (IsUsable(character)) usable += Raise(character);
  }
  return usable;
}

struct StemAndExtension {
  std::string_view stem;
  std::string_view extension;
};

// The dot that hides a file starts no extension.
StemAndExtension SplitAtLastDot(std::string_view name) {
  // "a.tar.gz" splits into "a.tar" and "gz"; ".profile" is all stem.
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return {name, ""};
  return {name.substr(0, dot), name.substr(dot + 1)};
}

std::string WithExtension(const std::string& stem, const std::string& extension) {
  return extension.empty() ? stem : stem + '.' + extension;
}

std::uint32_t NameHash(std::string_view host_name, int attempt) {
  // The attempt alters the seed, so each attempt mixes the whole name afresh. The arithmetic is
  // meant to wrap at 32 bits, and changing any step changes the short names.
  std::uint32_t hash = 0x4D4F03B3U + attempt;
  for (const char character : host_name) hash = (hash ^ CodeOf(character)) * 0x01000193U;
  hash = (hash ^ hash >> 15) * 0x2C1B3C6DU;
  return hash ^ hash >> 13;
}

// Each attempt gives another name; the first is number 0.
std::string CandidateName(std::string_view host_name, int attempt) {
  // A later attempt hashes even a valid 8.3 name, because another file holds that name already.
  if (attempt == 0 && IsDosName(host_name)) return DosUpperCase(host_name);

  const StemAndExtension parts = SplitAtLastDot(host_name);
  const std::size_t digits = attempt < kCrowdedAttempt ? kHashLength : kCrowdedHashLength;
  // Stem, "~" and digits fill at most eight characters: four letters with three digits, as in
  // "MANI~K3F", but only one letter with six.
  std::string stem = FirstUsable(parts.stem, kMaxStem - 1 - digits) + '~';
  std::uint32_t hash = NameHash(host_name, attempt);
  // The lowest digit comes first.
  for (std::size_t digit = 0; digit < digits; ++digit, hash /= kHashDigits.size()) {
    stem += kHashDigits[hash % kHashDigits.size()];
  }
  // An altered extension is marked, so that ".script" does not pass for ".SCR".
  return WithExtension(stem, FitsIn(parts.extension, kMaxExtension)
                                 ? DosUpperCase(parts.extension)
                                 : FirstUsable(parts.extension, kMaxExtension - 1) + '~');
}

// Upper case sorts before lower case, so "README.TXT" beats "readme.txt" and a valid upper-case
// name keeps itself. No two different names tie, so the order of the listing does not matter.
bool HasBetterClaim(const std::string& host_name, const std::string& rival) {
  return IsDosName(host_name) != IsDosName(rival) ? IsDosName(host_name) : host_name < rival;
}

}  // namespace

std::string DosUpperCase(std::string_view text) {
  std::string upper(text);
  std::ranges::transform(upper, upper.begin(), Raise);
  return upper;
}

bool IsDosName(std::string_view name) {
  const StemAndExtension parts = SplitAtLastDot(name);
  // "NAME." has to be refused by its ending, since it splits into a good stem and an empty
  // extension.
  return !name.empty() && !name.ends_with('.') && FitsIn(parts.stem, kMaxStem) &&
         FitsIn(parts.extension, kMaxExtension);
}

bool IsShortName(std::string_view name) { return IsDosName(name) && name == DosUpperCase(name); }

std::string CutToShortName(std::string_view name) {
  const StemAndExtension parts = SplitAtLastDot(name);
  const std::string stem = FirstUsable(parts.stem, kMaxStem);
  // A stem without usable characters becomes "_", so the result is a valid 8.3 name even for
  // "...".
  return WithExtension(stem.empty() ? "_" : stem, FirstUsable(parts.extension, kMaxExtension));
}

std::string PreferredShortName(std::string_view host_name) { return CandidateName(host_name, 0); }

ShortNameTable::ShortNameTable(std::vector<std::string> host_names) {
  names_.reserve(host_names.size());
  std::vector<std::string> displaced;
  for (std::string& host_name : host_names) {
    // A new entry starts empty, which marks the short name as free.
    std::string& holder = names_[PreferredShortName(host_name)];
    // After this line host_name holds the loser, or nothing if the short name was free.
    if (holder.empty() || HasBetterClaim(host_name, holder)) std::swap(holder, host_name);
    if (!host_name.empty()) displaced.push_back(std::move(host_name));
  }
  // Sorting makes the later attempts independent of the order in which the directory was read. All
  // preferred names are settled by now, so no hashed name can take one from its owner.
  std::ranges::sort(displaced);
  for (const std::string& host_name : displaced) {
    // Attempt 0 is the preferred name, which the winner holds. A failed try_emplace leaves the
    // holder as it is.
    int attempt = 1;
    while (!names_.try_emplace(CandidateName(host_name, attempt), host_name).second) ++attempt;
  }
}

std::optional<std::string> ShortNameTable::HostNameOf(std::string_view name) const {
  // A valid 8.3 name is looked up as a short name only: "readme.txt" finds the holder of
  // "README.TXT", even if a displaced file is spelled just so.
  if (IsDosName(name)) {
    const auto found = names_.find(DosUpperCase(name));
    return found == names_.end() ? std::nullopt : std::optional(found->second);
  }
  std::optional<std::string> first_match;
  for (const auto& [short_name, host_name] : names_) {
    const bool matches = std::ranges::equal(host_name, name, {}, Raise, Raise);
    // The map has no fixed order, so the smallest of several matches is taken to give the same
    // answer each time.
    if (matches && (!first_match || host_name < *first_match)) first_match = host_name;
  }
  return first_match;
}

std::optional<std::string> ShortNameTable::ShortNameOf(std::string_view host_name) const {
  // A host name passes over a candidate only when another holds it, so a free one ends the search.
  for (int attempt = 0;; ++attempt) {
    const auto found = names_.find(CandidateName(host_name, attempt));
    if (found == names_.end()) return std::nullopt;
    if (found->second == host_name) return found->first;
  }
}

}  // namespace mor
