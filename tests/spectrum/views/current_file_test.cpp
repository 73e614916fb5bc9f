/*
 * Opens snapshots, screens, tapes and texts as the current file and checks the picture, the loader
 * snapshot and what is left after a refusal. Most tests open a good file first, since state that
 * outlives it is what they look for. The last test feeds randomly damaged BASIC and tapes to the
 * listing and dump views.
 */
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
    // Listed leaves the checksum empty, so it must have been filled in by opening the file.
    EXPECT_NE(CurrentFileEntry(file)->identity.checksum, ChecksumRecord{});
    EXPECT_EQ(TapeLoaderSnapshot(file),
              snapshot.name == "128K.Z80" ? "LOAD128P.Z80" : "LOAD48PR.Z80");
  }
  // Another picture than the snapshots have, so that one left over from the loop cannot pass.
  ASSERT_TRUE(Open("TITLE.SCR", SampleScreen(2)));
  EXPECT_TRUE(ShowsPicture(SampleScreen(2)));
  EXPECT_FALSE(SnapshotRamBase(file));
}

TEST_F(CurrentFileTest, ARefusedFileLeavesTheDeskAsIfNoneHadBeenOpen) {
  // The outcome must not depend on which window is the active one.
  for (const int active : {kInfos, kScreen}) {
    desk.SetWindowCycle({active});
    const Graphics empty = terminal.graphics;
    ASSERT_TRUE(Open("A.TAP", Tape().Code("title", SampleScreen()).Tap()));
    // A changed option makes sure that the refusal really resets the set, and does not just find
    // it untouched.
    ChangeOption(options, Option::kMachine, true);

    EXPECT_FALSE(Open("B.SNA", Noise(100)));
    EXPECT_EQ(CurrentFileType(file), FileType::kNone);
    EXPECT_EQ(CurrentFileEntry(file), nullptr);
    EXPECT_EQ(GetOptionHeader(options), OptionSetHeader{});
    EXPECT_TRUE(std::ranges::equal(terminal.graphics.Pixels(), empty.Pixels()));
  }
}

TEST_F(CurrentFileTest, EveryRefusalClosesTheFileAndShowsNothingOfTheLastOne) {
  const MachineState machine = SampleMachine();
  const Bytes z80 = Z80File(machine);
  const Bytes v1 = Z80File(machine, {.version = 1});
  const Bytes text = {'t', 'e', 'x', 't'};
  // The sizes are one byte off and the patches hit single fields. At 86, behind 30 + 2 + 54 bytes
  // of Z80 headers, stands the length of the first page, where 0xFFFF marks it as uncompressed.
  // The bytes 0xFF, 0x3F make the stack pointer 0x3FFF, the last address of the ROM.
  const struct {
    const char* what;
    const char* name;
    Bytes bytes;
    std::optional<FileOperation> failing = std::nullopt;
  } cases[] = {
      {"cut in a page", "B.Z80", Resized(z80, z80.size() - 1)},
      {"additional header of 55 bytes", "B.Z80", Patched(z80, 30, {55})},
      {"uncompressed page", "B.Z80", Patched(z80, 86, {0xFF, 0xFF})},
      {"version 1 cut in its end marker", "B.Z80", Resized(v1, v1.size() - 1)},
      {"other hardware", "B.Z80", Patched(z80, 34, {3})},
      {"bank 5 on top", "B.Z80", Z80File(machine, {.is_128k = true, .last_out_7ffd = 5})},
      {"no signature", "B.SP", Patched(SpFile(machine), 0, {'Z'})},
      {"older layout cut", "B.SP", Resized(OldSpFile(machine), 49183)},
      {"cut", "B.SNA", Resized(SnaFile(machine), 49178)},
      {"stack at 65533", "B.SNA", Patched(SnaFile(machine), 23, {0xFD, 0xFF})},
      {"49194 bytes", "B.SEM", Resized(SemFile(machine), 49194)},
      {"stack in the ROM", "B.PRG", Patched(PrgFile(machine), 240, {0xFF, 0x3F})},
      {"a byte too long", "B.SCR", Resized(SampleScreen(), 6913)},
      {"unreadable", "B.SCR", SampleScreen(), FileOperation::kRead},
      {"unreadable", "B.TXT", text, FileOperation::kRead},
      {"not closed", "B.TXT", text, FileOperation::kClose},
      {"not there", "B.TXT", text, FileOperation::kOpen},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ": " + c.what);
    // The hook of the previous case is still set and has to go before A.SNA is opened.
    dos.SetFaultHook({});
    // A good file with a picture comes first, so anything it leaves behind is visible below.
    ASSERT_TRUE(Open("A.SNA", SnaFile(machine)));
    if (c.failing) dos.SetFaultHook(FailEvery(*c.failing, c.name));

    EXPECT_FALSE(Open(c.name, c.bytes));
    EXPECT_EQ(CurrentFileEntry(file), nullptr);
    EXPECT_FALSE(SnapshotRamBase(file));
    EXPECT_THAT(Text(kInfos), testing::IsEmpty());
    EXPECT_THAT(Text(kScreen), testing::IsEmpty());
    EXPECT_FALSE(ShowsPicture(SampleScreen(), Colour::kRed));
  }
}

TEST_F(CurrentFileTest, TheLoaderSnapshotFollowsFirstHeaderAndMachine) {
  // The first block is no header and is skipped. The first header is that of the code, which
  // decides for the BY loader although a program follows.
  Open("A.TAP", Tape().Block({Bytes(3)}).Code("code", Bytes(3)).Program("p", Bytes(3)).Tap());
  EXPECT_EQ(TapeLoaderSnapshot(file), "LOAD48BY.Z80");
  ChangeOption(options, Option::kMachine, true);
  EXPECT_EQ(TapeLoaderSnapshot(file), "LOAD128B.Z80");
}

TEST_F(CurrentFileTest, AFullScreenPictureStaysUntilAKey) {
  Open("A.SNA", SnaFile(SampleMachine()));
  // The check runs while the picture is up, before F1 ends it. No key is left for A.USR, so the
  // second call must return without waiting for one.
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
  // The same picture is drawn by hand into a copy, as the only change allowed on the screen.
  DrawScreenScaled(expected, SpectrumScreen(screen), {16, 32});

  for (const NamedFile& listed : {NamedFile{"A.SP", SpFile(SampleMachine())},
                                  NamedFile{"A.TAP", Tape().Code("title", screen).Tap()}}) {
    terminal.graphics = empty;
    CurrentFileOpen(file, Listed(listed.name, listed.bytes));
    InfosBuild(file, /*build_text=*/false);
    // The right side is evaluated only if the left is false, so this demands false from both.
    EXPECT_FALSE(CurrentFileShowPicture(file) || TapeViewShowBlock(file));
    // The answers must differ: the thumbnail comes from one of the two calls, depending on whether
    // the file is a tape.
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

  // The fixed seed gives the same damage on each run, so a failure can be repeated.
  std::mt19937 random(1);
  // Works on its own copy, so damage does not add up over the rounds. The bytes must not be empty,
  // as their size is the divisor.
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
    // Only memory contents are damaged here and the snapshot around them is intact, so it must
    // open. The tape below may lose its block chain, so the result of that call is not checked.
    ASSERT_TRUE(Open("A.SNA", SnaFile(machine)));
    look([&] { ListBasicProgram(file); });
    look([&] { ListBasicVariables(file, KeywordSet::k48); });

    Open("A.TAP", damaged(tape.Warajevo()), TapeLayout::kWarajevo);
    // Goes to the last block that could still be read, which differs with the damage.
    TapeViewMove(file, ScrollCommand::kEnd);
    look([&] { TapeViewListBasic(file, BasicPart::kProgram); });
    look([&] { TapeViewListBasic(file, BasicPart::kVariables); });
    look([&] { TapeViewDump(file, KeywordSet::k48); });
  }
}

}  // namespace
}  // namespace mor
