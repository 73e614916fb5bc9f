#include "framework/profile/profile_template.h"

#include <algorithm>
#include <span>

#include "framework/profile/profile_syntax.h"
#include "framework/text/fields.h"
#include "framework/text/strings.h"

namespace mor {
namespace {

using Entries = std::span<const std::string_view>;

bool IsSectionEntry(std::string_view entry) {
  return entry.starts_with(ProfileSyntax::kSectionOpen) &&
         entry.ends_with(ProfileSyntax::kSectionClose);
}

ProfileKey DecodeKeyEntry(std::string_view entry) {
  ProfileKey key{
      .name = GetField(entry, 1), .separator = GetField(entry, 2), .words = std::string(entry)};
  if (key.separator.empty()) key.separator = ProfileSyntax::DefaultSeparator;
  DropFirstField(key.words);
  DropFirstField(key.words);
  return key;
}

// The number of empty entries directly behind a key's.
std::size_t CountUnnamedKeys(Entries entries, std::size_t key) {
  std::size_t count = 0;
  while (key + count + 1 < entries.size() && entries[key + count + 1].empty()) ++count;
  return count;
}

template <typename Named>
const Named* FindByName(std::string_view name, const std::vector<Named>& all) {
  const auto found = std::ranges::find_if(
      all, [name](const Named& one) { return SameText(one.name, name, LetterCase::kIgnored); });
  return found == all.end() ? nullptr : &*found;
}

}  // namespace

ProfileTemplate::ProfileTemplate(std::initializer_list<std::string_view> entry_list) {
  const Entries entries(entry_list);
  std::size_t descriptor = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!IsSectionEntry(entries[i])) continue;
    ProfileSection section{.name = std::string(entries[i]),
                           .template_line = static_cast<int>(i + 1)};
    std::size_t first_key = i;
    while (first_key < entries.size() && IsSectionEntry(entries[first_key])) ++first_key;
    for (std::size_t k = first_key; k < entries.size() && !IsSectionEntry(entries[k]);
         ++k, ++descriptor) {
      if (entries[k].empty()) continue;
      ProfileKey& key = section.keys.emplace_back(DecodeKeyEntry(entries[k]));
      key.template_line = static_cast<int>(k + 1);
      key.number = static_cast<int>(k - first_key + 1);
      key.first_descriptor = descriptor;
      key.descriptor_count = 1 + CountUnnamedKeys(entries, k);
    }
    sections_.push_back(std::move(section));
  }
}

const ProfileSection* FindSection(std::string_view name, const ProfileTemplate& profile) {
  return FindByName(name, profile.Sections());
}

const ProfileKey* FindKey(std::string_view name, const ProfileSection& section) {
  return FindByName(name, section.keys);
}

int SectionKeyWidth(const ProfileSection& section) {
  int width = 0;
  for (const ProfileKey& key : section.keys) width = std::max(width, LengthOf(key.name));
  return width;
}

int TemplateKeyWidth(const ProfileTemplate& profile) {
  int width = 0;
  for (const ProfileSection& section : profile.Sections()) {
    width = std::max(width, SectionKeyWidth(section));
  }
  return width;
}

}  // namespace mor
