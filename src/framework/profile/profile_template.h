#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace mor {

struct ProfileKey {
  std::string name;
  std::string separator;  // Between its values.
  std::string words;      // Of an enumeration or a boolean, as "|" fields.
  int template_line = 0;  // The number of its entry, from 1.
  int number = 0;         // Within its section, from 1.
  std::size_t first_descriptor = 0;
  std::size_t descriptor_count = 1;  // Its own, and one for each unnamed key behind it.
};

struct ProfileSection {
  std::string name;  // With its brackets.
  int template_line = 0;
  std::vector<ProfileKey> keys;
};

// The sections and keys of a profile file, in file order. It is built from entries of three kinds:
//
//   "[Name]"                     A section. Sections in a row share the keys behind the last.
//   "Key" or "Key|,|No|Yes"      A key, perhaps with its separator and its words.
//   ""                           An unnamed key, whose values follow those of the key before it.
//
// Each key of each section takes the next descriptor.
class ProfileTemplate {
 public:
  ProfileTemplate(std::initializer_list<std::string_view> entry_list);

  const std::vector<ProfileSection>& Sections() const { return sections_; }

 private:
  std::vector<ProfileSection> sections_;
};

// Both ignore letter case, and give null for a name that is not there.
const ProfileSection* FindSection(std::string_view name, const ProfileTemplate& profile);
const ProfileKey* FindKey(std::string_view name, const ProfileSection& section);

// The length of the longest key name.
int SectionKeyWidth(const ProfileSection& section);
int TemplateKeyWidth(const ProfileTemplate& profile);

}  // namespace mor
