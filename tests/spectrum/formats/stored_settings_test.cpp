// The parts of a catalogue record that belong to the file engine.

#include <gtest/gtest.h>

#include "spectrum/formats/file_entry.h"
#include "spectrum/formats/option_set.h"

namespace mor {
namespace {

TEST(FileIdentity, IsStoredIn29Bytes) {
  const FileIdentity identity{.kind{FileType::kTape, TapeLayout::kWarajevo},
                              .name = "A.TAP",
                              .size = 0x0102,
                              .time = 0x03040506,
                              .checksum{0x0708, 0x090A, 0x0B, 0x0C0D}};
  // Type and layout share the first byte. Then come the name's length 5, the name padded with
  // zeros to 12 bytes, and the numbers, low byte first, so that size 0x0102 becomes 2, 1, 0, 0.
  // That makes 1 + 1 + 12 + 4 + 4 + 7 = 29 bytes.
  const Bytes stored{0x85, 5, 'A', '.', 'T', 'A', 'P', 0, 0, 0,  0, 0,  0,  0, 2,
                     1,    0, 0,   6,   5,   4,   3,   8, 7, 10, 9, 11, 13, 12};
  ByteWriter out;
  WriteFileIdentity(out, identity);
  EXPECT_EQ(out.Finish(), stored);

  ByteReader in(stored);
  EXPECT_EQ(ReadFileIdentity(in), identity);
  EXPECT_EQ(in.Position(), kFileIdentitySize);
}

TEST(OptionSet, EachOptionHasItsBitsAndWrapsAround) {
  // A header of zeros stands for the defaults, so an option that starts at 1 is stored inverted,
  // and the paper as its distance from 7. Bit 0 of ink and paper is the topmost of their three
  // bits: ink 1 gives 0x04, and paper 6, a distance of 1, gives 0x80.
  const struct {
    Option option;
    bool up;
    int before, after;
    std::size_t offset;
    std::uint8_t byte;
  } cases[] = {
      {Option::kFirstBlock, true, 0, 1, 9, 0x10},    {Option::kMachine, false, 0, 1, 0, 1},
      {Option::kCursorCodes, true, 1, 0, 9, 0x40},   {Option::kColourCodes, false, 1, 0, 9, 0x80},
      {Option::kSystemColour, true, 1, 0, 9, 0x20},  {Option::kSnapshotUdgs, true, 1, 0, 9, 0x08},
      {Option::kListingInk, true, 0, 1, 9, 0x04},    {Option::kListingInk, false, 0, 7, 9, 0x07},
      {Option::kListingPaper, true, 7, 0, 10, 0xE0}, {Option::kListingPaper, false, 7, 6, 10, 0x80},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.option));
    OptionSet set;
    EXPECT_EQ(GetOption(set, c.option), c.before);
    ChangeOption(set, c.option, c.up);
    EXPECT_EQ(GetOption(set, c.option), c.after);
    OptionSetHeader expected{};
    expected[c.offset] = c.byte;
    // Comparing the whole header also catches a change to a neighbour, as most of these options
    // share byte 9.
    EXPECT_EQ(GetOptionHeader(set), expected);
    EXPECT_TRUE(OptionSetModified(set));

    ChangeOption(set, c.option, !c.up);
    EXPECT_EQ(GetOptionHeader(set), OptionSetHeader{});
  }
}

TEST(OptionSet, KeepsTheParametersOfTheSelectedBlockOnly) {
  OptionSet set;
  SelectTapeBlock(set, 0x0102, {.adr = 0x4003, .skp = 4, .exp = 5});
  ClearOptionSetModified(set);
  // Block 2 has the low byte of the selected 0x0102 but is another block, so its skp is dropped
  // and the flag stays clear.
  SetSelectedSkp(set, 2, 100);
  EXPECT_FALSE(OptionSetModified(set));
  SetSelectedExp(set, 0x0102, 6);
  EXPECT_TRUE(OptionSetModified(set));
  // From offset 1 on lie block number, skp, adr and exp, each as two bytes with the low one first.
  EXPECT_EQ(GetOptionHeader(set), (OptionSetHeader{0, 2, 1, 4, 0, 3, 0x40, 6}));
}

TEST(OptionSet, WhatAFileSaysIsNoModification) {
  OptionSet set;
  SetMachineFromHardware(set, Z80HardwareKind::k128If1);
  // A 48K file does not take back the 128K chosen by the file before it.
  SetMachineFromHardware(set, Z80HardwareKind::k48);
  SetFirstBlockOption(set, /*is_bytes=*/true);
  EXPECT_EQ(OptionMachine(set), KeywordSet::k128);
  EXPECT_EQ(GetOption(set, Option::kFirstBlock), 1);
  EXPECT_FALSE(OptionSetModified(set));
}

}  // namespace
}  // namespace mor
