// Tools that others wrote have to agree with our readers and our builders.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <regex>

#include "spectrum/disk_fixture.h"
#include "spectrum/formats/basic_line.h"
#include "spectrum/formats/tape_screens.h"
#include "spectrum/listing_text.h"
#include "support/builders/basic_builder.h"
#include "support/builders/snapshot_builder.h"
#include "support/builders/tape_builder.h"

namespace mor {
namespace {

// Runs zmakebas, listbasic, tzxlist and snapconv on the directory behind the test disk, so they
// have to be on the path. Our readers open the same files through dos, and the tests compare the
// two accounts.
class SecondOpinion : public testing::Test, protected SpectrumDisk {
 protected:
  // What a shell command writes when it is run on the disk.
  std::string OutputOf(const std::string& command) {
    // The && lets a failed cd fail the whole command. Each run overwrites the file named output,
    // so a result has to be read before the next command.
    const std::string line = "cd '" + disk.Path().string() + "' && " + command + " >output";
    EXPECT_EQ(std::system(line.c_str()), 0) << command;
    return disk.ReadText("output");
  }

  // The first group of every match.
  static std::vector<std::string> Matches(const std::string& text, const char* pattern) {
    // The iterator keeps a pointer to the expression, which therefore needs a name and has to live
    // until the vector is filled.
    const std::regex expression(pattern);
    return {std::sregex_token_iterator(text.begin(), text.end(), expression, 1), {}};
  }

  // Only blanks go; line ends stay, so the listings still have to agree line by line.
  static std::string WithoutBlanks(std::string text) {
    std::erase(text, ' ');
    return text;
  }

  void MakeBasicTape(const std::string& source) {
    disk.WriteText("demo.bas", source);
    // The tape gets two blocks, a header and the program; -a sets the line at which it starts.
    OutputOf("zmakebas -n demo -a 10 -o DEMO.TAP demo.bas");
  }
};

TEST_F(SecondOpinion, ListbasicListsAProgramAsWeDo) {
  std::string source = R"(10 PRINT "Hello";AT 1,2;a$(1 TO 3): GO TO 10
20 FOR i=1 TO 1e3 STEP 0.5: IF a<=b OR c<>13 THEN LET x1=RND*PI
300 REM done
)";
  // One REM line for each keyword code, with the code written as a zmakebas escape: 255 becomes
  // 9255 REM a\{255}b. The numbers stay in ascending order and below 10000.
  for (int code = kRndToken; code <= 255; ++code) {
    source += std::to_string(9000 + code) + " REM a\\{" + std::to_string(code) + "}b\n";
  }
  MakeBasicTape(source);

  const TapeBlocks blocks = ReadTapBlocks(dos, "DEMO.TAP", *buffer);
  ASSERT_EQ(blocks.size(), 2U);
  const SpectrumRam ram = LoadBlockScreen(dos, "DEMO.TAP", blocks[1], {}, *buffer).value();
  std::string listing;
  // For a program, parameter2 is its length without the variables, so the walk ends where they
  // would begin.
  for (int address = kRamStart; address < kRamStart + blocks[0].header->parameter2;) {
    const ListingItem line = DecodeBasicLine(ram, address, {});
    listing += TextOf(line) + "\n";
    // value() throws when a line has no successor, which ends the test instead of the loop running
    // on.
    address = line.next.value();
  }
  EXPECT_EQ(WithoutBlanks(listing), WithoutBlanks(OutputOf("listbasic DEMO.TAP")));
}

TEST_F(SecondOpinion, TzxlistFindsTheSameBlocks) {
  MakeBasicTape("10 LOAD \"\" SCREEN$\n");
  // Code adds a header and its data, so with the damaged block and the two from zmakebas there are
  // five.
  const Tape more = Tape().Code("title", SampleScreen()).Block({.data = Noise(9), .damaged = true});
  disk.WriteFile("DEMO.TAP", Joined({disk.ReadFile("DEMO.TAP"), more.Tap()}));

  std::vector<std::string> lengths;
  std::vector<std::string> parities;
  std::vector<std::string> headers;
  for (const TapeBlockEntry& block : ReadTapBlocks(dos, "DEMO.TAP", *buffer)) {
    // Our length leaves out the flag byte and the parity byte, which tzxlist counts.
    lengths.push_back(std::to_string(block.length + 2));
    parities.emplace_back(block.ok ? "PASS" : "FAIL");
    if (!block.header) continue;
    // Two entries for each header, worded and ordered as in the report: the numbers first, then
    // the name in quotes.
    headers.push_back(std::to_string(block.header->data_length) +
                      ", parameter1: " + std::to_string(block.header->parameter1) +
                      ", parameter2: " + std::to_string(block.header->parameter2));
    headers.push_back('"' + block.header->name + '"');
  }
  const std::string report = OutputOf("tzxlist DEMO.TAP");
  // Without a fixed count, two empty lists would agree as well.
  EXPECT_EQ(lengths.size(), 5U);
  EXPECT_EQ(lengths, Matches(report, R"(Block length: (\d+))"));
  EXPECT_EQ(parities, Matches(report, R"(\((PASS|FAIL))"));
  EXPECT_EQ(headers, Matches(report, R"((?:zxlength|Program|Bytes): (".*"|.*))"));
}

TEST_F(SecondOpinion, SnapconvConvertsOurSnapshotsToWhatWeReadAlike) {
  const MachineState machine = SampleMachine();
  for (const NamedFile& file : EverySnapshotFile(machine)) disk.WriteFile(file.name, file.bytes);
  // Our own reading of the .SNA file is the standard. Each converted file goes through our reader
  // again and has to give the same registers.
  const Registers expected = ReadSnapshot(dos, FileType::kSna, "GAME.SNA", *buffer)->registers;

  for (const auto& [from, to] : {std::pair{"GAME.SNA", "A.Z80"},
                                 {"RAW.Z80", "B.SNA"},
                                 {"V1.Z80", "C.SNA"},
                                 {"V2.Z80", "D.SNA"},
                                 {"V3.Z80", "E.SNA"},
                                 {"128K.Z80", "F.Z80"}}) {
    SCOPED_TRACE(from);
    OutputOf(std::string("snapconv ") + from + " " + to + " 2>/dev/null");
    // The size matters only to the type of .SP files, so 0 will do here.
    std::optional<Snapshot> converted = ReadSnapshot(dos, TypeOfFile(to, 0), to, *buffer);
    ASSERT_TRUE(converted);
    converted->registers.iff1 = expected.iff1;  // To snapconv a .SNA file holds IFF2 alone.
    EXPECT_EQ(converted->registers, expected);
    EXPECT_EQ(converted->interrupt_mode, machine.interrupt_mode);
    EXPECT_EQ(converted->stored_border, machine.border);
    EXPECT_TRUE(std::ranges::equal(converted->ram, machine.ram));
  }
}

}  // namespace
}  // namespace mor
