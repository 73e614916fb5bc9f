/*
 * Tape images are built in memory, written to the test disk as A.TAP and read back through the
 * block readers, in the length-prefixed and in the Warajevo layout. The resulting block list is
 * then the input for the other functions: the text lines, the search for a screen, the automatic
 * expansion and the loading of a block into Spectrum memory. A block entry only describes where
 * its data lies, so loading goes back to the file, which must still be on the disk. Damaged images
 * check where reading stops.
 */
#include "spectrum/formats/tape.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "spectrum/disk_fixture.h"
#include "spectrum/formats/tape_block_text.h"
#include "spectrum/formats/tape_screens.h"
#include "support/builders/basic_builder.h"
#include "support/builders/machine_builder.h"
#include "support/builders/tape_builder.h"

namespace mor {
namespace {

using testing::ElementsAre;

class Tapes : public testing::Test, protected SpectrumDisk {
 protected:
  // Replaces A.TAP on each call, so blocks from an earlier call no longer match the file on the
  // disk.
  TapeBlocks Read(const Bytes& bytes, TapeLayout layout = TapeLayout::kLengthPrefixed) {
    disk.WriteFile("A.TAP", bytes);
    return layout == TapeLayout::kWarajevo ? ReadWarajevoBlocks(dos, "A.TAP")
                                           : ReadTapBlocks(dos, "A.TAP", *buffer);
  }

  static std::vector<std::string> Lines(const TapeBlocks& blocks) {
    std::vector<std::string> lines;
    for (const TapeBlockEntry& block : blocks)
      lines.push_back(TapeBlockLine(block, KeywordSet::k48));
    return lines;
  }
};

TEST_F(Tapes, BothLayoutsGiveTheSameBlocks) {
  // The name byte 0xEA counts as one of the ten characters but is spelled out as REM, which makes
  // that name wider in the expected line. LEN=36 is the program's 30 bytes plus 6 bytes of
  // variables.
  const Tape tape = Tape()
                        .Program("loader", Bytes(30), Bytes(6), 10)
                        .Code(
                            "\xEA"
                            "title",
                            SampleScreen())
                        .Block(HeaderBlock(1, "n", 8))
                        .Block(HeaderBlock(2, "c", 9))
                        .Block(HeaderBlock(77, "odd", 1))
                        .Block({.data = Bytes(17)})
                        .Block({.data = Bytes(6912), .damaged = true});
  for (const auto layout : {TapeLayout::kLengthPrefixed, TapeLayout::kWarajevo}) {
    const TapeBlocks blocks =
        Read(layout == TapeLayout::kWarajevo ? tape.Warajevo() : tape.Tap(), layout);
    ASSERT_THAT(Lines(blocks),
                ElementsAre("PROGR \"loader    \" LEN=36 LINE=10 PRG=30", "  Datablock (36)",
                            "BYTES \"REM title    \" LEN=6912 ADR=16384", "  Datablock (6912)",
                            "DATA# \"n         \" LEN=8", "DATA$ \"c         \" LEN=9",
                            "UNKNOWN (77) \"odd       \" LEN=1", "  Datablock (17)",
                            "\x89 Datablock (6912)"));
    EXPECT_EQ(IsWarajevoTape(dos, "A.TAP"), layout == TapeLayout::kWarajevo);
    // Two blocks hold 6912 bytes, but the last is damaged and does not count as a screen.
    EXPECT_EQ(std::ranges::count_if(blocks, MakesScreen), 1);
    // Index 3 is the data behind the second header. With empty parameters it lands at the start of
    // the RAM.
    const SpectrumRam ram = LoadBlockScreen(dos, "A.TAP", blocks[3], {}, *buffer).value();
    EXPECT_TRUE(std::ranges::equal(ram.first(kScreenSize), SampleScreen()));
  }
}

TEST_F(Tapes, ReadingEndsAtTheFirstDamage) {
  using enum TapeLayout;
  const Tape two = Tape().Block({Bytes(4)}).Block({Bytes(4)});
  const Bytes tap = two.Tap();
  // The file head takes 12 bytes and a block head 11, so 4 bytes of data put the second block at
  // 12 + 11 + 4 = 27. The offset of the next block is 4 bytes into a block head, at 16 and 31, and
  // the length 8 bytes into it, at 35 for the second.
  const Bytes chain = two.Warajevo();  // Its blocks lie at 12 and 27.
  // Offset 4 of the file names the last block. No block lies at 1, so the walk has to end by some
  // other means than meeting it.
  const Bytes endless = Patched(chain, 4, {1});
  // The expected number is that of the blocks before the damage; what follows it is not picked up
  // again. In the length-prefixed layout 49152 bytes of data are still accepted and 49153 are not,
  // so "longest block" gives 1 + 2 blocks and "too long" only the 2 in front.
  const struct {
    const char* what;
    TapeLayout layout;
    Bytes bytes;
    std::size_t blocks;
  } cases[] = {
      {"empty", kLengthPrefixed, {}, 0},
      {"cut", kLengthPrefixed, Resized(tap, tap.size() - 1), 1},
      {"length 0", kLengthPrefixed, Joined({tap, {0, 0}, tap}), 2},
      {"length 1", kLengthPrefixed, Joined({tap, {1, 0, 0}, tap}), 2},
      {"longest block", kLengthPrefixed, Joined({Tape().Block({Bytes(49152)}).Tap(), tap}), 3},
      {"too long", kLengthPrefixed, Joined({tap, Tape().Block({Bytes(49153)}).Tap(), tap}), 2},
      {"the other layout", kWarajevo, tap, 0},
      {"cut in the data", kWarajevo, Resized(chain, chain.size() - 1), 1},
      {"cut in a head", kWarajevo, Resized(chain, 37), 1},
      {"cut in a special head", kWarajevo, Patched(chain, 35, {0xFF, 0xFF}), 1},
      {"first is last", kWarajevo, Patched(chain, 4, {12}), 1},
      {"last is never met", kWarajevo, endless, 2},
      {"loop", kWarajevo, Patched(endless, 31, {12}), 2},
      {"next is far away", kWarajevo, Patched(chain, 16, {0xFA, 0xFF, 0xFF, 0xFF}), 1},
  };
  for (const auto& c : cases) EXPECT_EQ(Read(c.bytes, c.layout).size(), c.blocks) << c.what;
}

TEST_F(Tapes, TheProbeWantsTheMarkAndOffsetsInsideTheFile) {
  // No file has been written yet, which is reported as no answer and not as false.
  EXPECT_EQ(IsWarajevoTape(dos, "A.TAP"), std::nullopt);
  // Two offsets of zero and the mark of four 0xFF, 12 bytes in all. An offset of 12 is therefore
  // the first one outside the file. With 0x80 at position 7 the second offset becomes 0x80000000,
  // which is negative as a signed number and passes.
  const Bytes head = Patched(Bytes(12), 8, Bytes(4, 0xFF));
  for (const auto& [bytes, expected] : {std::pair{head, true},
                                        {Resized(head, 11), false},
                                        {Patched(head, 0, {12}), false},
                                        {Patched(head, 4, {12}), false},
                                        {Patched(head, 7, {0x80}), true}}) {
    disk.WriteFile("A.TAP", bytes);
    EXPECT_EQ(IsWarajevoTape(dos, "A.TAP"), expected) << testing::PrintToString(bytes);
  }
}

TEST_F(Tapes, TheSearchForAScreenGoesOnceRound) {
  using enum SearchStart;
  const SavedBlock screen{Bytes(6912)};
  // Blocks are numbered from 1, so the two screens are numbers 2 and 4, and a start of 0 means
  // that none is selected. The first block has the length of a screen but is passed over.
  TapeBlocks blocks =
      Read(Tape().Block({Bytes(6912), 0}).Block(screen).Block({Bytes(6913)}).Block(screen).Tap());
  EXPECT_EQ(FindScreenBlock(blocks, 0, kAtBlock), 2);
  EXPECT_EQ(FindScreenBlock(blocks, 2, kAtBlock), 2);
  EXPECT_EQ(FindScreenBlock(blocks, 2, kAfterBlock), 4);
  EXPECT_EQ(FindScreenBlock(blocks, 4, kAfterBlock), 2);

  // The parameters count, not the bare length: block 2 shrinks to 6911 bytes, block 3 from 6913 to
  // exactly 6912, and block 4 is limited to 100. A search that starts after block 3 comes round to
  // block 3 itself.
  blocks[1].parameters.skp = blocks[2].parameters.skp = 1;
  blocks[3].parameters.exp = 100;
  EXPECT_EQ(FindScreenBlock(blocks, 3, kAfterBlock), 3);
  blocks[2].parameters.skp = 0;
  EXPECT_EQ(FindScreenBlock(blocks, 3, kAtBlock), std::nullopt);
  EXPECT_EQ(FindScreenBlock({}, 1, kAtBlock), std::nullopt);
}

TEST_F(Tapes, DataThatAHeaderPutsOverTheScreenIsExpanded) {
  const SavedBlock header = HeaderBlock(3, "", 6914, 16384);
  const SavedBlock data{Bytes(6914)};
  // A block is expanded only if it is the first undamaged one behind a header with address 16384
  // and at least 6912 bytes, and is no longer than the header says.
  const struct {
    const char* what;
    Tape tape;
    bool expanded;
  } cases[] = {
      {"as announced", {{header, data}}, true},
      {"shorter", {{header, {Bytes(6144)}}}, true},
      {"a bad block between", {{header, {.data = Bytes(3), .damaged = true}, data}}, true},
      {"longer", {{header, {Bytes(6915)}}}, false},
      {"second block", {{header, data, data}}, false},
      {"another header between", {{header, HeaderBlock(0, "", 6914, 16384), data}}, false},
      {"another address", {{HeaderBlock(3, "", 6914, 16385), data}}, false},
      {"less than a screen", {{HeaderBlock(3, "", 6911, 16384), {Bytes(6911)}}}, false},
  };
  for (const auto& c : cases) {
    TapeBlocks blocks = Read(c.tape.Tap());
    AutoExpandScreens(blocks);
    // Only the last block is looked at, so "second block" says nothing about the one before it.
    EXPECT_EQ(blocks.back().parameters.exp, c.expanded ? 6912 : 0) << c.what;
  }
}

TEST_F(Tapes, ABlockIsLoadedIntoAClearedSpectrum) {
  const Bytes data = Noise(60000);
  // The count is the smallest of length less skp, exp unless it is 0, and the room up to the end
  // of the RAM. Address 65530 is offset 49146, which leaves 49152 - 49146 = 6 bytes. An adr of 0
  // means the start of the RAM.
  const struct {
    int length;
    BlockParameters parameters;
    int destination, count;
  } cases[] = {
      {6144, {.exp = 6912}, 0, 6144},
      {6912, {.skp = 1, .exp = 6912}, 0, 6911},
      {9000, {.skp = 10, .exp = 20}, 0, 20},
      {6912, {.adr = 22528}, 6144, 6912},
      {6912, {.adr = 65530}, 49146, 6},
      {100, {.skp = 200}, 0, 0},
      {60000, {}, 0, 49152},
  };
  for (const auto& c : cases) {
    const TapeBlocks blocks =
        Read(Tape().Block({Resized(data, c.length)}).Warajevo(), TapeLayout::kWarajevo);
    // A cleared Spectrum has an empty bitmap and attributes of 56, which is 7 * 8: black ink on
    // white paper.
    Bytes expected = Patched(Bytes(kRamSize), kBitmapSize, Bytes(kAttributesSize, 56));
    std::copy_n(&data[c.parameters.skp], c.count, &expected[c.destination]);

    // Leftovers in the shared buffer would show up as 0xAA wherever the loader fails to clear.
    buffer->file_area.fill(0xAA);
    const auto ram = LoadBlockScreen(dos, "A.TAP", blocks.at(0), c.parameters, *buffer);
    EXPECT_TRUE(ram && std::ranges::equal(*ram, expected)) << c.length << " to " << c.destination;
  }
}

TEST_F(Tapes, ABlockIsNotLoadedIntoTheRomNorFromAFileThatHasShrunk) {
  const Bytes tap = Tape().Block({SampleScreen()}).Tap();
  const TapeBlockEntry block = Read(tap).at(0);
  // Unlike 0, the addresses 1 to 16383 are taken literally and lie in the ROM.
  EXPECT_FALSE(LoadBlockScreen(dos, "A.TAP", block, {.adr = 1}, *buffer));
  EXPECT_FALSE(LoadBlockScreen(dos, "A.TAP", block, {.adr = 16383}, *buffer));
  // The entry still describes 6912 bytes, more than the file now has.
  disk.WriteFile("A.TAP", Resized(tap, 6000));
  EXPECT_FALSE(LoadBlockScreen(dos, "A.TAP", block, {}, *buffer));
}

}  // namespace
}  // namespace mor
