/*
 * Tests the frame that RunApplication puts around a program: the screen, the error box, the exit
 * code, and the dialog, log and configuration files. A test puts a function in run, arranges
 * devices, disk or faults, and starts the program. Then it looks at the console text, the devices
 * and the files left behind. What one step arranges stays in force for the next until the test
 * changes it.
 */
#include "framework/application/application.h"

#include <sstream>
#include <stdexcept>

#include "support/program_fixture.h"

namespace mor {
namespace {

using testing::HasSubstr;
using testing::Not;

// A program that does what the test tells it to.
class Frame : public ProgramTest {
 protected:
  class Program : public ApplicationObject {
   public:
    explicit Program(const Machine& machine)
        : ApplicationObject(machine, {ProgramIndex::kMorindex, "PROBE", "PROBE /X", "PROBE.LOG"}) {}

    bool Run() override { return run(*this); }
  };

  Frame()
      : ProgramTest([](Dos& dos, const Devices& attached) {
          return RunApplication<Program>(dos, attached);
        }) {
    // Set anew for each test: run outlives the fixture, and the last test's function may refer to
    // locals that are gone.
    run = [](Program& program) { return program.WriteDialogCall(ChainRequest::kReturnToDos); };
  }

  // Clears the old text so that only this run's box can match. The message must fill the whole
  // space between heading and usage, and each starred line must be 32 characters wide to keep the
  // box straight.
  void ExpectFailure(const std::string& text) {
    devices.console_text.clear();
    EXPECT_EQ(Run({}), 1);
    EXPECT_THAT(devices.console_text, HasSubstr("*        PROBE    V.1.0        *\n"));
    EXPECT_THAT(devices.console_text, HasSubstr("occurred:\n\n" + text + "\n\nUsage:   PROBE /X"));
    EXPECT_FALSE(devices.display_open);
    std::istringstream box(devices.console_text);
    for (std::string line; std::getline(box, line);) {
      if (line.starts_with('*')) {
        EXPECT_EQ(line.size(), 32) << line;
      }
    }
  }

  // Static, because RunApplication makes the Program itself and leaves no place to pass a function
  // in.
  static inline std::function<bool(Program&)> run;
};

TEST_F(Frame, AGoodRunIsSilentAndPutsTheTextScreenBack) {
  devices.mouse_buttons = 2;
  const ConsoleState narrow{.mode = TextMode::kColour40, .columns = 40};
  devices.console_state = narrow;

  EXPECT_EQ(Run({}), 0);
  EXPECT_EQ(devices.console_text, "");
  EXPECT_EQ(devices.console_state, narrow);
  EXPECT_EQ(devices.mouse_range.right, 79 * 8);
  EXPECT_EQ(devices.mouse_resets, 2);
  EXPECT_EQ(ReadDialog().return_to, ProgramIndex::kDos);
}

TEST_F(Frame, EachFailureShowsItsBoxAndEndsWithOne) {
  devices.graphics_error = GraphicsError{-2, "No screen"};
  ExpectFailure("Graphics error: No screen!");

  // Unless it is lifted, this error would hide the one to come.
  devices.graphics_error.reset();
  devices.max_coordinates = {639, 349};
  ExpectFailure("VGA-graphics mode 640x480x16 not available!");
  EXPECT_FALSE(disk.Exists("MORVIEW.CFG"));

  devices.max_coordinates = {639, 479};
  run = [](Program&) { return false; };
  ExpectFailure("Not enough lower memory to run program!");

  // run still gives false here, yet the message is that of the dialog file, so the file is checked
  // before that result counts.
  disk.WriteText("MORSHELL.DLG", "rubbish\n");
  ExpectFailure("Illegal dialog file!");

  fault_hook = FailEvery(FileOperation::kRead, "MORVIEW.CFG");
  ExpectFailure("Error(s) in configuration file MORVIEW.CFG!");
}

TEST_F(Frame, AStartErrorIsShownWithoutOpeningTheScreen) {
  HostProcess process = disk.Process();
  process.working_directory += "/gone";
  Dos dos(process);
  devices.graphics_error = GraphicsError{-2, "No screen"};  // What an opened screen would give.
  EXPECT_EQ(RunApplication<Program>(dos, devices.Get()), 1);
  EXPECT_THAT(devices.console_text,
              HasSubstr("occurred:\n\nThe current directory does not exist!\n"));
  EXPECT_THAT(devices.console_text, Not(HasSubstr("Graphics error")));
}

TEST_F(Frame, AFatalErrorClosesTheScreenAndSavesNothing) {
  run = [](Program& program) -> bool {
    // A marked change is written when a run ends well, so BROKEN in the file would betray a save
    // on the way out.
    program.config.miscellaneous.date_format = "BROKEN";
    program.MarkConfigChanged();
    throw std::logic_error("fatal");
  };
  EXPECT_NE(Run({}), 0);
  EXPECT_FALSE(devices.display_open);
  EXPECT_THAT(devices.console_text, Not(HasSubstr("Systemfehler")));
  EXPECT_THAT(disk.ReadText("MORVIEW.CFG"), Not(HasSubstr("BROKEN")));
}

TEST_F(Frame, WritesRequestsButNotOneForItself) {
  Configure([](ConfigValues& config) { config.screen_saver.type = "D:\\SAVER.EXE -x"; });
  run = [&](Program& program) {
    // The probe runs as kMorindex, so this request is the one for itself.
    EXPECT_FALSE(program.WriteDialogCall(ChainRequest::kMorindex));
    EXPECT_FALSE(disk.Exists("MORSHELL.DLG"));

    EXPECT_TRUE(program.WriteDialogCall(ChainRequest::kScreenSaver));
    EXPECT_EQ(ReadDialog(), (MasterDialog{.call = "D:\\SAVER.EXE -x",
                                          .calltype = 1,
                                          .return_to = ProgramIndex::kMorindex}));
    // Replaces the saver's request: after the run the file has no call left, only the program to
    // go to.
    return program.WriteDialogCall(ChainRequest::kMorthumb);
  };
  EXPECT_EQ(Run({}), 0);
  EXPECT_EQ(ReadDialog(), MasterDialog{.return_to = ProgramIndex::kMorthumb});
}

TEST_F(Frame, ReportsFilesThatItCannotWrite) {
  Configure([](ConfigValues&) {});
  fault_hook = FailEvery(FileOperation::kWrite);
  // The negation makes run succeed when the write fails, so the box must come from the failed
  // write. Had the write gone through, run would give false and the memory message would show
  // instead.
  run = [](Program& program) { return !program.WriteDialogCall(ChainRequest::kReturnToDos); };
  ExpectFailure("Cannot write dialog file!");

  disk.WriteText("PROBE.LOG", "old");
  run = [](Program& program) { return !program.WriteLogFile(AsBytes("new")); };
  ExpectFailure("Error writing logfile!");
  EXPECT_EQ(disk.ReadText("PROBE.LOG"), "old");

  run = [](Program& program) {
    program.MarkConfigChanged();
    return true;
  };
  ExpectFailure("Cannot write MORVIEW.CFG!");
}

TEST_F(Frame, ReadsAStateFileOfTheRightSizeAndAgeAndWritesItWhereItStarted) {
  disk.WriteText("PROBE.LOG", "start");
  disk.WriteText("GAMES/PROBE.LOG", "games");
  // Each run changes to GAMES before it reads, so it finds that log, while its write goes to the
  // directory where it started. That is why "games" can be read again and again.
  const auto read = [&](std::size_t size, bool check_age) {
    std::optional<Bytes> bytes;
    run = [&](Program& program) {
      program.dos.ChangeDirectory("GAMES");
      bytes = program.ReadLogFile(size, check_age);
      // A second read in the same run gives empty bytes, even when the first was refused.
      EXPECT_EQ(program.ReadLogFile(size), Bytes());
      return program.WriteLogFile(AsBytes("new"));
    };
    Run({});
    return bytes ? std::string(AsText(*bytes)) : "none";
  };
  EXPECT_EQ(read(5, false), "games");
  EXPECT_EQ(read(4, false), "none");
  EXPECT_EQ(read(6, false), "none");
  EXPECT_EQ(read(5, true), "none");
  // The file bears the host's time, so the program's clock must be set to it for the log to count
  // as fresh.
  devices.now = LocalTime(std::time(nullptr));
  EXPECT_EQ(read(5, true), "games");
  EXPECT_EQ(disk.ReadText("PROBE.LOG"), "new");
}

}  // namespace
}  // namespace mor
