#include <random>

#include "framework/zx/screen_drawing.h"
#include "spectrum/views/current_file_fixture.h"
#include "spectrum/views/memory_views.h"

namespace mor {
namespace {

TEST_F(CurrentFileTest, ShowsThePictureOfEverySnapshotAndScreen) {
  for (const NamedFile& snapshot : EverySnapshotFile(SampleMachine())) {
    SCOPED_TRACE(snapshot.name);
    ASSERT_TRUE(Open(snapshot.name, snapshot.bytes));
    EXPECT_TRUE(ShowsPicture(SampleScreen(), Colour::kRed));
    EXPECT_NE(CurrentFileEntry(file)->identity.checksum, ChecksumRecord{});
    EXPECT_EQ(TapeLoaderSnapshot(file),
              snapshot.name == "128K.Z80" ? "LOAD128P.Z80" : "LOAD48PR.Z80");
  }
  ASSERT_TRUE(Open("TITLE.SCR", SampleScreen(2)));
  EXPECT_TRUE(ShowsPicture(SampleScreen(2)));
  EXPECT_FALSE(SnapshotRamBase(file));
}

TEST_F(CurrentFileTest, ARefusedFileLeavesTheDeskAsIfNoneHadBeenOpen) {
  for (const int active : {kInfos, kScreen}) {
    desk.SetWindowCycle({active});
    const Graphics empty = terminal.graphics;
    ASSERT_TRUE(Open("A.TAP", Tape().Code("title", SampleScreen()).Tap()));
    ChangeOption(options, Option::kMachine, true);

    EXPECT_FALSE(Open("B.SNA", Noise(100)));
    EXPECT_EQ(CurrentFileType(file), FileType::kNone);
    EXPECT_EQ(CurrentFileEntry(file), nullptr);
    EXPECT_EQ(GetOptionHeader(options), OptionSetHeader{});
    EXPECT_TRUE(std::ranges::equal(terminal.graphics.Pixels(), empty.Pixels()));
  }
}

TEST_F(CurrentFileTest, TheLoaderSnapshotFollowsFirstHeaderAndMachine) {
  Open("A.TAP", Tape().Block({Bytes(3)}).Code("code", Bytes(3)).Program("p", Bytes(3)).Tap());
  EXPECT_EQ(TapeLoaderSnapshot(file), "LOAD48BY.Z80");
  ChangeOption(options, Option::kMachine, true);
  EXPECT_EQ(TapeLoaderSnapshot(file), "LOAD128B.Z80");
}

TEST_F(CurrentFileTest, AFullScreenPictureStaysUntilAKey) {
  Open("A.SNA", SnaFile(SampleMachine()));
  Play({[&] { EXPECT_EQ(devices.Shown().Pixel({62, 47}), PcColour::kRed); }, Key::kF1});
  EXPECT_TRUE(CurrentFileShowPicture(file, PictureSize::kFullScreen));

  Open("A.USR", Noise(10));
  EXPECT_FALSE(CurrentFileShowPicture(file, PictureSize::kFullScreen));
}

TEST_F(CurrentFileTest, AnInvisibleFileDrawsNothingButItsThumbnail) {
  CurrentFileSetVisible(file, false);
  const Bytes screen = SampleScreen();
  const Graphics empty = terminal.graphics;
  Graphics expected = empty;
  DrawScreenScaled(expected, SpectrumScreen(screen), {16, 32});

  for (const NamedFile& listed : {NamedFile{"A.SP", SpFile(SampleMachine())},
                                  NamedFile{"A.TAP", Tape().Code("title", screen).Tap()}}) {
    terminal.graphics = empty;
    CurrentFileOpen(file, Listed(listed.name, listed.bytes));
    InfosBuild(file, /*build_text=*/false);
    EXPECT_FALSE(CurrentFileShowPicture(file) || TapeViewShowBlock(file));
    EXPECT_NE(TapeViewOpen(file, {.thumbnail_at = Point{16, 32}}),
              CurrentFileDrawThumbnail(file, {1, 1}, {16, 32}));
    EXPECT_TRUE(std::ranges::equal(terminal.graphics.Pixels(), expected.Pixels())) << listed.name;
  }
}

// Its worth is in the sanitized build.
TEST_F(CurrentFileTest, NoViewTripsOverDamagedFiles) {
  MachineState machine = SampleMachine();
  const Bytes program = BasicLine(10, Keyword("PRINT") + Literal(1) + "\x10\x02");
  const Bytes variables =
      Joined({NumberArray('a', {2}, {1, 2.5}), CharacterArray('b', {1, 2}, "xy"),
              NumberVariable("abc", 1), StringVariable('s', "text")});
  const Tape tape = Tape().Program("p", program, variables);

  std::mt19937 random(1);
  const auto damaged = [&](Bytes bytes) {
    for (int i = 0; i < 3; ++i) bytes[random() % bytes.size()] = random();
    return bytes;
  };
  // A view that asks for a key is given up; that it got so far is enough.
  const auto look = [](auto view) {
    try {
      view();
    } catch (const OutOfKeys&) {
    }
  };

  for (int round = 0; round < 60; ++round) {
    LoadBasic(machine, damaged(program), damaged(variables));
    ASSERT_TRUE(Open("A.SNA", SnaFile(machine)));
    look([&] { ListBasicProgram(file); });
    look([&] { ListBasicVariables(file, KeywordSet::k48); });

    Open("A.TAP", damaged(tape.Warajevo()), TapeLayout::kWarajevo);
    TapeViewMove(file, ScrollCommand::kEnd);
    look([&] { TapeViewListBasic(file, BasicPart::kProgram); });
    look([&] { TapeViewListBasic(file, BasicPart::kVariables); });
    look([&] { TapeViewDump(file, KeywordSet::k48); });
  }
}

}  // namespace
}  // namespace mor
