#include "apps/setup/help_texts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/profile/config_layout.h"
#include "framework/profile/profile_values.h"
#include "framework/text/fields.h"
#include "framework/text/strings.h"

namespace mor {
namespace {

using testing::HasSubstr;

TEST(HelpTexts, WrapWithoutLosingTextOrShowingMarkup) {
  for (int number = 1; number <= 65; ++number) {
    EXPECT_NE(HelpDescriptions(number), "");
    for (const std::string& text : {HelpDescriptions(number), HelpExamples(number)}) {
      std::string page;
      for (const std::string& line : WrapText(text, 78, kHelpMarkup)) {
        page += BlanksRemoved(line) + '\n';
      }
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
      const ProfileValue& value = descriptors[key.first_descriptor].values.front();
      EXPECT_THAT(example.substr(defaults),
                  HasSubstr(BlanksRemoved(FormatValue(value, key.words))));
      for (const std::string_view word : SplitFields(key.words)) {
        EXPECT_THAT(example.substr(0, defaults), HasSubstr(std::string(word)));
      }
    }
  }
}

}  // namespace
}  // namespace mor
