/*
 * Checks the INFOS window in two ways. The tests of the file kinds compare the list of lines kept
 * with the open file, which also covers what does not fit into the window. The other tests read
 * the window itself after scrolling, moving the cursor and stepping a setting, and look at the
 * option set to see whether a key had an effect.
 */
#include "framework/text/strings.h"
#include "spectrum/views/current_file_fixture.h"

namespace mor {
namespace {

using testing::ElementsAre;

class Infos : public CurrentFileTest {
 protected:
  // The lines behind the seven that all files have, each setting as its number.
  std::string KindLines() const {
    std::string text;
    // A file must be open and have at least seven lines, or the pointer or the subspan is invalid.
    for (const InfosLine& line : std::span(file.open->infos.lines).subspan(7)) {
      // A setting adds its number without a line break, so six settings in a row read "234567".
      text += line.setting ? std::to_string(static_cast<int>(*line.setting)) : line.text + "\n";
    }
    return text;
  }

  const std::string settings = "\nChangeable settings:\n" + CharString('\xC4', 20) + "\n";
};

TEST_F(Infos, StartsWithTheFactsOfTheDirectoryEntry) {
  // Has to be set before Open, which builds the text.
  config.miscellaneous.date_format = "DD.MM.YYYY";
  Open("ABC.USR", {'a', 'b', 'c'});
  // The 14 hex digits are 7 bytes, the size of the checksum in a stored identity. The time is
  // given without the 30 seconds that Listed put into it.
  EXPECT_THAT(Text(kInfos),
              ElementsAre("File:  D:\\ABC.USR", "", "Size:  3", "CRC:   0126024a6000c4",
                          "Time:  09:07", "Date:  05.03.1996"));
}

TEST_F(Infos, GivesEverySnapshotTheSameRegisterLines) {
  // The joint stands under the vertical bar of the register lines: 7 blanks and 16 dashes put it
  // in column 24.
  const auto rule = [](char joint) {
    return "       " + CharString('\xC4', 16) + joint + CharString('\xC4', 18) + "\n";
  };
  const std::string registers = "\nRegs:  A=12 F=34 I=3f  \xB3 A'=56 F'=78 R=c5\n" + rule('\xC5') +
                                "       BC=2345 DE=3456 \xB3 BC'=6789 DE'=789a\n"
                                "       HL=4567 IF=0    \xB3 HL'=89ab IF2=1\n"
                                "       PC=8001 SP=ff40 \xB3 IX =9abc IY =5c3a\n" +
                                rule('\xC1') + "\n";
  // The parts all snapshots share. Credit, hardware and modes are filled in by the format, and the
  // list ends with the settings 2 to 7.
  const auto lines = [&](const std::string& credit, const char* hardware,
                         const std::string& modes) {
    return "Type:  Snapshot File, usable by\n       " + credit + "\nHardw.:Spectrum " + hardware +
           "\n" + registers + modes + settings + "234567";
  };
  const std::string mode = "Modes: IM      =1\n";
  const std::string modes = mode + "       BORDER  =2\n";
  // Z80 files add the version, the two port values and the emulator switches, so they get a
  // wrapper of their own.
  const auto z80 = [&](const std::string& version, const char* hardware, const std::string& border,
                       const std::string& port) {
    return lines("Ansel Brekka's \"Z80\"\nVers.: V." + version, hardware,
                 mode + "       BORDER  =" + border + "\n       OUT 7ffd=" + port +
                     "\n       OUT fffd=00\n\nEmul.: R-Reg.  =Off\n       LDIR    =Off\n"
                     "       Issue2  =Off\n       Dbl.INTs=Off\n");
  };
  const std::map<std::string, std::string> expected{
      {"RAW.Z80", z80("1", "48k", "0", "00")},
      {"V1.Z80", z80("1", "48k", "0", "00")},
      {"V2.Z80", z80("2", "48k", "2", "00")},
      {"V3.Z80", z80("3", "48k", "2", "00")},
      {"128K.Z80", z80("3", "128k", "2", "10")},
      {"GAME.SNA", lines("Leif Vandrup's \"JPP\"", "48k", modes)},
      {"GAME.SP", lines("Tomas Ravisco's \"SPECTRUM\"", "48k",
                        modes + "\nRAM:   LENGTH  =49152\n       START   =16384\n")},
      {"OLD.SP", lines("Iker Ustarro's \"VGASPEC\"", "48k", modes)},
      {"GAME.SEM", lines("Ulf Kellrot's \"SPECEMU\"", "48k", mode)},
      {"GAME.PRG", lines("Rory Dorran's \"SPECEM\"", "48k", "")},
  };
  for (const NamedFile& snapshot : EverySnapshotFile(SampleMachine())) {
    // The Warajevo layout is passed on purpose: it belongs to tapes and must not change the lines
    // of a snapshot.
    ASSERT_TRUE(Open(snapshot.name, snapshot.bytes, TapeLayout::kWarajevo));
    // A snapshot without an entry in the map makes at() throw, so a new format cannot go
    // unnoticed.
    EXPECT_EQ(KindLines(), expected.at(snapshot.name)) << snapshot.name;
  }
}

TEST_F(Infos, DescribesTheOtherKinds) {
  const Tape tape = Tape().Code("code", Bytes(3));
  // One saved code gives two blocks, header and data. Tapes offer setting 1 in addition to those
  // of a snapshot.
  const std::string blocks = "\nHardw.:All Spectrums\n\nBlocks:2\n" + settings + "1234567";
  Open("A.TAP", tape.Tap());
  EXPECT_EQ(KindLines(),
            "Type:  TAPE-Image File, usable by\n       Ansel Brekka's \"Z80\"" + blocks);
  Open("A.TAP", tape.Warajevo(), TapeLayout::kWarajevo);
  EXPECT_EQ(
      KindLines(),
      "Type:  TAPE-Image File, usable by\n       D. Kustic & E. Tavic's \"WARAJEVO\"" + blocks);
  Open("A.SCR", SampleScreen());
  EXPECT_EQ(KindLines(), "Type:  Spectrum Screen-Image File\n");
  Open("A.USR", {});
  EXPECT_EQ(KindLines(), "Type:  User-file\n" + settings + "01");
  // 49152 line ends separate 49153 lines, the last of them empty. This size is still loaded
  // completely; of 100000 bytes 49152 are loaded, which is 49.152 % and shown as 49.2.
  Open("A.TXT", Bytes(49152, '\r'));
  EXPECT_EQ(KindLines(), "Type:  ASCII-file\nLines: 49153\nStatus:100.0 % loaded\n");
  Open("A.TXT", Bytes(100000, 'x'));
  EXPECT_EQ(KindLines(), "Type:  ASCII-file\nLines: 1\nStatus: 49.2 % loaded\n");
}

TEST_F(Infos, TheCursorStepsTheSettingUnderIt) {
  file.infos_cursor = true;
  Open("A.SNA", SnaFile(SampleMachine()));
  // The cursor is still on the first line, which is no setting, so nothing may change.
  InfosChangeSetting(file, true);
  EXPECT_FALSE(OptionSetModified(options));

  // The last line is the paper, which steps down from 7 to 6, and the one above it the ink, which
  // steps up from 0 to 1.
  InfosScrollKey(file, ScrollCommand::kEnd);
  InfosChangeSetting(file, false);
  InfosScrollKey(file, ScrollCommand::kUp);
  InfosChangeSetting(file, true);
  EXPECT_EQ(Row(kInfos, 2), "  Display moving attrs?               Yes");
  EXPECT_EQ(Row(kInfos, 6), "  Default listing ink:           blue (1)");
  EXPECT_EQ(Row(kInfos, 7), "  Default listing paper:        yellow(6)");
  // The cursor stays on the ink, whose row has white paper; the row it has left is light grey
  // again.
  EXPECT_EQ(ColoursAt(kInfos, {3, 6}), (InkAndPaper{PcColour::kLightRed, PcColour::kWhite}));
  EXPECT_EQ(ColoursAt(kInfos, {3, 7}), (InkAndPaper{PcColour::kRed, PcColour::kLightGrey}));
}

TEST_F(Infos, WithoutTheCursorItOnlyScrolls) {
  Open("A.USR", {});
  // Without a cursor the text moves at once: the size, third line of the text, comes to row 2.
  InfosScrollKey(file, ScrollCommand::kDown);
  EXPECT_EQ(Row(kInfos, 2), "Size:  0");
  InfosScrollKey(file, ScrollCommand::kPageDown);
  InfosChangeSetting(file, true);
  EXPECT_EQ(Row(kInfos, 7), "  Spectrum type:                      48k");
  EXPECT_EQ(ColoursAt(kInfos, {3, 7}), (InkAndPaper{PcColour::kBlack, PcColour::kLightGrey}));
  EXPECT_FALSE(OptionSetModified(options));

  InfosScrollKey(file, ScrollCommand::kToggleCursor);
  EXPECT_EQ(ColoursAt(kInfos, {1, 1}).paper, PcColour::kWhite);
  EXPECT_EQ(Row(kInfos, 2), "Type:  User-file");
}

}  // namespace
}  // namespace mor
