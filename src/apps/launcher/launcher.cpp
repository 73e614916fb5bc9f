/*
 * Runs the main programs in turn and, between them, the external calls that they request. Launcher
 * keeps the state in dialog_, which goes through the dialog file: it is saved before a main
 * program starts and loaded again when that program ends, so the program can leave its next wish
 * there. RunChain repeats this until return_to is kDos or a step yields a state other than
 * kNoErrors. Calls run in a directory of their own, and the start directory is restored after them
 * and at the end. LauncherMain turns the final state into a message and an exit code.
 */
#include "apps/launcher/launcher.h"

#include <array>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/profile/config.h"
#include "framework/profile/master_dialog.h"
#include "framework/profile/profile.h"
#include "framework/text/fields.h"
#include "framework/text/strings.h"

namespace mor {
namespace {

// In the order of ProgramIndex, without kDos.
constexpr std::array<std::string_view, 4> ProgramFiles{"MORVIEW.EXE", "MORINDEX.EXE",
                                                       "MORTHUMB.EXE", "MORSETUP.EXE"};
// Looked up along the search path; when it is not found, the chain starts without a title.
constexpr std::string_view kTitleProgram = "ABOUT.EXE";
// As the first character of the command tail it suppresses the title, and is removed before the
// main program gets the tail.
constexpr char kNoTitleMark = ':';
constexpr std::size_t kMaxTail = 127;

enum class LauncherState {
  kNoErrors,
  kCorruptedDialog,
  kDialogNotWritten,
  kNoMainProgram,
  kMainProgramAborted,
  kMainProgramNotStarted,
  kCallNotStarted,
  kIllegalMainProgramPath,
  kIllegalEmulatorPath,
};

// Only the two states for a program that did not start leave the switch and use dos_error, so an
// error with the value 2 reads "DOS-Error 2!". For the other states the argument has no effect.
std::string MessageOf(LauncherState state, DosError dos_error) {
  switch (state) {
    case LauncherState::kNoErrors: return "No errors!";
    case LauncherState::kCorruptedDialog: return "Corrupted MORSHELL.DLG file!";
    case LauncherState::kDialogNotWritten: return "Cannot write MORSHELL.DLG!";
    case LauncherState::kNoMainProgram: return "No main prog!";
    case LauncherState::kMainProgramAborted: return "Main program aborted!";
    case LauncherState::kIllegalMainProgramPath: return "Illegal main program path!";
    case LauncherState::kIllegalEmulatorPath: return "Illegal emulator path!";
    case LauncherState::kMainProgramNotStarted:
    case LauncherState::kCallNotStarted: break;
  }
  return "DOS-Error " + std::to_string(static_cast<int>(dos_error)) + "!";
}

// All other items of MORVIEW.CFG, and whatever is wrong with it, are left to the main programs.
std::string ReadDialogfileDirectory(const Dos& dos) {
  // The descriptor below points into this object, so it has to outlive the call of ReadProfile.
  // Without a config file it keeps its initial values, and DialogDirectory decides from those.
  ConfigValues config;
  if (const std::optional<std::string> file = FindConfigFile(dos)) {
    const std::vector<ProfileDescriptor> descriptors{
        Single(StringValue{&config.miscellaneous.dialogfile_directory, kMaxDirectory, PathChars})};
    // The result is not looked at: a file that cannot be read in full still leaves a ConfigValues
    // to go on with.
    ReadProfile(dos, *file, {"[Miscellaneous]", "Dialogfile-Directory"}, descriptors);
  }
  return DialogDirectory(dos, config);
}

// The text is cut to 127 characters before its leading blanks are dropped, so those blanks count
// towards the limit. All of it is put in capitals, file names included.
std::string TailOf(const Dos& dos) {
  std::string tail = UpperCaseOf(CommandLineText(dos.Parameters(), " ").substr(0, kMaxTail));
  TrimLeft(tail);
  return tail;
}

class Launcher {
 public:
  // The start directory is taken here, before anything can change the current one; every later
  // return goes to this place.
  explicit Launcher(Dos& dos)
      : dos_(dos),
        start_directory_(dos.CurrentDirectory()),
        dialog_directory_(ReadDialogfileDirectory(dos)),
        tail_(TailOf(dos)) {}

  // The dialog is saved after a failure too, and a failed save hides the state of the chain,
  // whatever that was. The way back to the start directory comes last, as a failed call may have
  // left another one current.
  LauncherState Run() {
    const LauncherState state = LoadDialog() ? RunChain() : LauncherState::kCorruptedDialog;
    const bool saved = SaveDialog();
    dos_.ChangeDirectory(start_directory_);
    return saved ? state : LauncherState::kDialogNotWritten;
  }

  DosError LastDosError() const { return last_dos_error_; }

 private:
  // A call that an earlier run left in the file is forgotten before the loop, so only calls
  // requested during this run are carried out.
  LauncherState RunChain() {
    ShowTitle();
    ForgetCall();
    // The last run normally ended with a return to DOS, which would end this one at once. The
    // program that ran last takes its place; if last is kDos as well, the loop is skipped and the
    // outcome is "No errors!".
    if (dialog_.return_to == ProgramIndex::kDos) dialog_.return_to = dialog_.last;

    LauncherState state = LauncherState::kNoErrors;
    // For example, a first pass runs MORVIEW, which asks for an emulator and a return to itself;
    // the second pass runs the emulator and then MORVIEW again; a return to kDos ends the loop. As
    // return_to is tested first, a call that comes together with kDos is not run.
    while (state == LauncherState::kNoErrors && dialog_.return_to != ProgramIndex::kDos) {
      if (dialog_.calltype != kNoCall) state = RunCall();
      if (state == LauncherState::kNoErrors) state = RunMainProgramAndTakeRequest();
    }
    return state;
  }

  void ShowTitle() {
    // The flag is cleared whether or not the title appears, so the next save of the dialog stores
    // it as done.
    const bool wanted = std::exchange(dialog_.title, false);
    if (tail_.starts_with(kNoTitleMark)) {
      DeleteFirstChar(tail_);
    } else if (wanted) {
      // This goes to dos_ directly and not through Execute, so a title that fails to start leaves
      // last_dos_error_ alone and does not stop the chain.
      if (const auto program = FindProgram(kTitleProgram)) dos_.Execute(*program, "");
    }
  }

  // The called program's exit code is ignored.
  LauncherState RunCall() {
    // An empty or wrong directory is judged by ChangeDirectory alone; when it refuses, the program
    // is not started.
    if (!dos_.ChangeDirectory(dialog_.calldir)) return LauncherState::kIllegalEmulatorPath;

    std::string fields = dialog_.call;
    // The first blank parts the program from its parameters, so a program path cannot hold one.
    // "/usr/bin/less -N A.TXT" gives "/usr/bin/less" and "-N A.TXT". CharPos counts from 1 and
    // gives 0 for no blank, hence the test and the -1; without a blank there is no second field
    // from this step.
    if (const int blank = CharPos(BlankChar, fields)) fields[blank - 1] = FieldSeparator;
    if (!Execute(GetField(fields, 1), GetField(fields, 2))) return LauncherState::kCallNotStarted;

    // Without this the same call would run again on the next pass if the main program left the
    // request as it was.
    ForgetCall();
    return dos_.ChangeDirectory(start_directory_) ? LauncherState::kNoErrors
                                                  : LauncherState::kIllegalMainProgramPath;
  }

  LauncherState RunMainProgramAndTakeRequest() {
    const LauncherState state = RunMainProgram();
    dialog_directory_ = ReadDialogfileDirectory(dos_);  // MORSETUP may have moved it.
    // Loading follows a failed program as well. Run saves dialog_ at the end, and would otherwise
    // put the older state over what the program has written. A dialog that cannot be loaded
    // outweighs the program's own state.
    return LoadDialog() ? state : LauncherState::kCorruptedDialog;
  }

  LauncherState RunMainProgram() {
    // The array begins with the program whose ProgramIndex is 1. The loop in RunChain lets no kDos
    // through to this line, and at() throws for an index beyond the four names.
    const auto program = FindProgram(ProgramFiles.at(static_cast<int>(dialog_.return_to) - 1));
    if (!program) return LauncherState::kNoMainProgram;

    dialog_.last = dialog_.return_to;
    // The started program learns its state from the file, so this has to come before Execute, and
    // with last already set.
    if (!SaveDialog()) return LauncherState::kDialogNotWritten;

    // The exchange empties tail_ for all later programs. The string it returns lives until the end
    // of this statement, long enough for the view that Execute takes.
    const std::optional<int> exit_code = Execute(*program, std::exchange(tail_, ""));
    if (!exit_code) return LauncherState::kMainProgramNotStarted;
    return exit_code == 0 ? LauncherState::kNoErrors : LauncherState::kMainProgramAborted;
  }

  // The exit code; nothing when the program did not start.
  std::optional<int> Execute(std::string_view program, std::string_view parameters) {
    const ExecResult result = dos_.Execute(program, parameters);
    // Overwritten by each start, with kNone after a good one, so LastDosError speaks of the latest
    // main program or call.
    last_dos_error_ = result.error;
    if (result.error != DosError::kNone) return std::nullopt;
    return result.exit_code;
  }

  std::optional<std::string> FindProgram(std::string_view name) const {
    return dos_.SearchFile(name, dos_.SearchPath());
  }

  // Text, directory and type go together; calltype is what RunChain tests.
  void ForgetCall() {
    dialog_.call.clear();
    dialog_.calldir.clear();
    dialog_.calltype = kNoCall;
  }

  // Loading and saving both use the directory as it is now. After a main program it has been read
  // anew, so a request is looked for where a changed setting puts it.
  bool LoadDialog() { return LoadDialogFile(dos_, dialog_directory_, dialog_); }
  bool SaveDialog() { return SaveDialogFile(dos_, dialog_directory_, dialog_); }

  Dos& dos_;
  const std::string start_directory_;
  std::string dialog_directory_;
  std::string tail_;  // For the first main program alone.
  MasterDialog dialog_;
  DosError last_dos_error_ = DosError::kNone;
};

void Report(Console& console, const std::string& message) { console.Write('\n' + message + '\n'); }

}  // namespace

int LauncherMain(Dos& dos, Console& console) {
  // Checked before the Launcher exists, as its constructor already asks dos for directories,
  // configuration and parameters.
  if (const std::string error = dos.StartError(); !error.empty()) {
    Report(console, error);
    return EXIT_FAILURE;
  }
  Launcher launcher(dos);
  const LauncherState state = launcher.Run();
  Report(console, MessageOf(state, launcher.LastDosError()));
  return state == LauncherState::kNoErrors ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace mor
