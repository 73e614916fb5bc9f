#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/memory/lists.h"
#include "framework/profile/profile_descriptor.h"
#include "framework/profile/profile_template.h"

namespace mor {

// One line of the SETTINGS list: a value, a section's heading (no key), or the gap between two
// sections (no section either). It points into its template and to its variable.
struct ConfigItem {
  const ProfileSection* section = nullptr;
  const ProfileKey* key = nullptr;
  ProfileValue value;
  int value_number = 0;  // Among those of its descriptor, from 1.

  bool IsValue() const { return key != nullptr; }
  // The number of its template entry, and so of its help text; 0 for a gap.
  int TemplateLine() const {
    return key ? key->template_line : section ? section->template_line : 0;
  }
};

using ConfigItems = RecordList<ConfigItem>;

// Appends the items in file order. False when memory runs out.
bool BuildConfigItems(const ProfileTemplate& profile, ProfileDescriptors descriptors,
                      bool separators, ConfigItems& items);

// The line as SETTINGS shows it. A key's further values stand behind a comma in place of the key.
std::string RenderItemLine(const ConfigItem& item, bool key_on_every_value = false);

// The value as it is offered for editing, cursor mark included; nothing unless the item has one.
std::optional<std::string> ItemValueText(const ConfigItem& item);

// Stores an edited text in the item's variable. False when it is refused.
bool ParseItemValue(const ConfigItem& item, std::string_view text);

}  // namespace mor
