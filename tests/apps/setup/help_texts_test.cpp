/*
 * Holds the help texts against the settings they describe. Each text is wrapped as for the help
 * window and searched for leftover markup; then the defaults and words it names are compared with
 * what a fresh ConfigValues gives through the template and descriptors. A changed default or word
 * thus fails here until its text is changed too.
 */
#include "apps/setup/help_texts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "apps/setup/config_items.h"
#include "framework/profile/config_layout.h"
#include "framework/profile/profile_values.h"
#include "framework/text/fields.h"
#include "framework/text/strings.h"

namespace mor {
namespace {

using testing::HasSubstr;

// Trailing blanks go, so that a line end can be part of what is searched for.
std::string PageOf(const std::string& text) {
  std::string page;
  for (std::string& line : WrapText(text, 78, kHelpMarkup)) {
    TrimRight(line);
    page += line + '\n';
  }
  return page;
}

TEST(HelpTexts, WrapWithoutLosingTextOrShowingMarkup) {
  for (int number = 1; number <= 65; ++number) {
    EXPECT_NE(HelpDescriptions(number), "");
    for (const std::string& text : {HelpDescriptions(number), HelpExamples(number)}) {
      const std::string page = PageOf(text);
      EXPECT_EQ(page.find_first_of("~\t\xFA"), std::string::npos) << page;
      EXPECT_THAT(page, testing::Not(HasSubstr("\n\n\n")));
    }
  }
}

// Also shows that texts and template entries are numbered alike.
TEST(HelpTexts, StateTheRealDefaultsAndWords) {
  ConfigValues config;
  const std::vector<ProfileDescriptor> descriptors = ConfigDescriptors(config);
  for (const ProfileSection& section : ConfigTemplate().Sections()) {
    for (const ProfileKey& key : section.keys) {
      if (key.name == "Commandline") continue;
      const std::string example = HelpExamples(key.template_line);
      const std::size_t defaults = example.find("Default:");
      ASSERT_NE(defaults, std::string::npos) << key.name;
      // Where a key has several values, the first one alone is compared.
      const ProfileValue& value = descriptors[key.first_descriptor].values.front();
      EXPECT_THAT(example.substr(defaults),
                  HasSubstr(BlanksRemoved(FormatValue(value, key.words))));
      // Words are sought before the default only, or the default itself could pass for a listed
      // word.
      for (const std::string_view word : SplitFields(key.words)) {
        EXPECT_THAT(example.substr(0, defaults), HasSubstr(std::string(word)));
      }
    }
  }
}

TEST(HelpTexts, ShowTheDefaultsOfASectionAsItsRealLines) {
  ConfigValues config;
  ConfigItems items;
  ASSERT_TRUE(
      BuildConfigItems(ConfigTemplate(), ConfigDescriptors(config), /*separators=*/false, items));
  for (const ConfigItem& item : items) {
    const std::string page = PageOf(HelpExamples(item.section->template_line));
    if (!item.IsValue() || !page.starts_with("Default:")) continue;
    // The line end keeps a beginning from matching: a value of 6 is not found in a line that ends
    // in 60.
    EXPECT_THAT(page, HasSubstr(RenderItemLine(item) + '\n'));
  }
}

}  // namespace
}  // namespace mor
