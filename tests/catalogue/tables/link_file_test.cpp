/*
 * Exercises the table of names behind a catalogue's links, where a link is a record number counted
 * from 1 and 0 means no name. Most tests write a table's bytes to the scratch disk, open it, run
 * one or more operations, and then check the returned links, the names or the bytes left on disk.
 * The use counts matter throughout, since a name whose count is 0 may be overwritten by a new one.
 */
#include "catalogue/tables/link_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "catalogue/tables/link_picture.h"
#include "support/builders/catalogue_builder.h"
#include "support/test_disk.h"

namespace mor {
namespace {

using Names = std::vector<StoredName>;

class LinkFileTest : public testing::Test {
 protected:
  // The bytes must be on disk before the LinkFile is constructed. Records are 16 bytes long: two
  // for the count, one for the length, and 13 for the name.
  LinkFile Open(const Names& names) {
    disk.WriteFile("LANGUAGE.TBL", LinkFileBytes(16, names));
    return {dos, config, LinkKind::kLanguages, ""};
  }
  void ExpectStored(const Names& names) {
    EXPECT_EQ(disk.ReadFile("LANGUAGE.TBL"), LinkFileBytes(16, names));
  }

  TestDisk disk;
  Dos dos{disk.Process()};
  ConfigValues config;
};

TEST_F(LinkFileTest, FindsReusesOrAppendsAName) {
  struct Case {
    Names before;
    std::string name;
    // The link that the caller's record has already. Finding that same link again leaves its count
    // alone, and finding another does not lower the held one.
    Link held;
    Link link;
    Names after;
  };
  // Case matters in a match. An unused name that matches is taken before the first free record, as
  // with "B" below. The long name is cut to 13 characters before the search, so it finds
  // "Serbo-Croatia" and raises that count to 2.
  const std::vector<Case> cases{
      {{}, "New", 0, 1, {{1, "New"}}},
      {{{2, "A"}}, "a", 1, 2, {{2, "A"}, {1, "a"}}},
      {{{2, "A"}, {3, "B"}}, "B", 1, 2, {{2, "A"}, {4, "B"}}},
      {{{2, "A"}}, "A", 1, 1, {{2, "A"}}},
      {{{2, "A"}}, "", 1, 0, {{2, "A"}}},
      {{{1, "A"}, {0, "Longer"}, {0, "C"}}, "New", 0, 2, {{1, "A"}, {1, "New"}, {0, "C"}}},
      {{{0, "A"}, {0, "B"}}, "B", 0, 2, {{0, "A"}, {1, "B"}}},
      {{{1, "Serbo-Croatia"}}, "Serbo-Croatian (old)", 0, 1, {{2, "Serbo-Croatia"}}},
      {{{65535, "A"}}, "A", 0, 1, {{65535, "A"}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_EQ(Open(test.before).FindOrAddLink(test.name, test.held).value().link, test.link);
    ExpectStored(test.after);
  }
}

TEST_F(LinkFileTest, CountsStopAtBothEnds) {
  LinkFile file = Open({{0, "Free"}, {256, "Many"}, {65535, "Countless"}});
  // Links 0 and 4 name no record, and counting them down still succeeds. A count of 65535 no
  // longer tells how many links there are, so it must not go down either.
  for (const Link link : {0, 1, 2, 3, 4}) EXPECT_TRUE(file.LinkCountDown(link));
  EXPECT_FALSE(file.LinkCountUp(4));
  ExpectStored({{0, "Free"}, {255, "Many"}, {65535, "Countless"}});
}

TEST_F(LinkFileTest, RefusesANameThatNoLinkCouldReach) {
  // With 65534 names stored, the next one gets 65535, the highest number a 16-bit link can hold.
  Names names(65534, {1, "Old"});
  LinkFile file = Open(names);
  EXPECT_EQ(file.FindOrAddLink("Last", 0).value().link, 65535);
  EXPECT_FALSE(file.FindOrAddLink("Too many", 0));
  EXPECT_EQ(file.RecordCount(), 65535);
}

TEST_F(LinkFileTest, ReadsADamagedFileWithinItsBounds) {
  Bytes bytes = LinkFileBytes(16, {{1, "Thirteen long"}, {1, "B"}, {1, "Torn"}});
  // Makes the first name claim 255 characters. The reader must stop at the 13 that the record
  // holds.
  bytes[2] = 255;
  bytes.pop_back();
  disk.WriteFile("LANGUAGE.TBL", bytes);
  LinkFile file(dos, config, LinkKind::kLanguages, "");

  // Answers come in the order asked, repeats included. The torn third record and links past the
  // end read as empty.
  EXPECT_THAT(file.LinkNames(std::vector<Link>{2, 0, 1, 3, 65535, 2}).value(),
              testing::ElementsAre("B", "", "Thirteen long", "", "", "B"));
  EXPECT_EQ(file.FindOrAddLink("Thirteen long", 1).value().link, 1);
  // The torn record does not count as stored, so the new name is written over it.
  EXPECT_EQ(file.FindOrAddLink("C", 0).value().link, 3);
  EXPECT_EQ(file.LinkName(3), "C");
}

TEST_F(LinkFileTest, StaysClosedWithoutRoomForAName) {
  // Two bytes hold the count and nothing else.
  config.link_tables[LinkKind::kLanguages].recordsize = 2;
  LinkFile file = Open({{1, "A"}});
  EXPECT_FALSE(file.LinkTableIsOpen());
  EXPECT_EQ(file.LinkName(1), "");
  EXPECT_FALSE(file.FindOrAddLink("B", 0));
}

TEST_F(LinkFileTest, GivesANewPictureTheTemporaryScreenOrStripes) {
  LinkFile file(dos, config, LinkKind::kPictures, ".;D:\\TMP");
  file.FindOrAddLink("Blank", 0);
  // Written between the two additions, so the first picture finds no screen and gets the stripes,
  // while the second takes this one.
  disk.WriteFile("TMP/SCREEN$.SCR", SampleScreen(7));
  file.FindOrAddLink("Title", 0);
  EXPECT_TRUE(file.WriteLinkName(2, "Title", "Loading"));
  EXPECT_TRUE(file.LinkCountUp(2));
  EXPECT_EQ(disk.ReadFile("PICTURES.TBL"),
            LinkFileBytes(64, {{1, "Blank", BlankScreen()}, {2, "Loading", SampleScreen(7)}}));
}

}  // namespace
}  // namespace mor
