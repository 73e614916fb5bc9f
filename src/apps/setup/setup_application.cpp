/*
 * Runs the configuration editor: it builds the items from the template and the configuration, then
 * redraws and handles one key at a time until a request to leave is accepted. SetupScreen joins
 * the list and the help, so that the help follows the current item, and hands a key first to the
 * active window and then to the global keys. The active window and the list position are read from
 * a small log at the start and written back at the end.
 */
#include "apps/setup/setup_application.h"

#include <optional>
#include <utility>

#include "apps/setup/help_window.h"
#include "apps/setup/settings_list.h"
#include "apps/setup/setup_desk.h"
#include "framework/application/application.h"
#include "framework/desk/key_wait.h"
#include "framework/memory/byte_reader.h"
#include "framework/memory/byte_writer.h"
#include "framework/profile/config_layout.h"

namespace mor {
namespace {

constexpr std::string_view kTitle =
    "MORSETUP V.1.0 (F) - Configuration Manager - 2026 by the MORVIEW project";

// MORSETUP.LOG
struct SetupLog {
  // One byte for the window and two words of two bytes each for the position.
  static constexpr std::size_t kSize = 5;

  int window = 0;
  SettingsPosition position;
};

SetupLog DecodeSetupLog(ByteView bytes) {
  ByteReader in(bytes);
  // Braced members are evaluated from left to right, so the reads follow the order in which
  // EncodeSetupLog writes; the two must change together.
  return {.window = in.Byte(), .position = {.top = in.Word(), .row = in.Word()}};
}

Bytes EncodeSetupLog(const SetupLog& log) {
  return ByteWriter().Byte(log.window).Word(log.position.top).Word(log.position.row).Finish();
}

// The three windows and their keys.
class SetupScreen {
 public:
  SetupScreen(ApplicationObject& application, SetupDesk& desk, ConfigItems items)
      : application_(application),
        desk_(desk),
        settings_(desk, SetupDesk::kSettings, std::move(items)),
        help_(desk, SetupDesk::kHelp) {}

  // A state that makes no sense leaves the defaults in place.
  void Restore(const SetupLog& log) {
    // The input window is refused, as it is not one that the user can switch to. The window is
    // activated only after the position was accepted, so a bad log changes neither.
    const bool in_cycle = log.window == SetupDesk::kSettings || log.window == SetupDesk::kHelp;
    if (in_cycle && settings_.SetSettingsPosition(log.position)) {
      desk_.ActivateWindow(log.window, SetupDesk::kKind);
    }
  }

  SetupLog State() const { return {desk_.ActiveWindow(), settings_.GetSettingsPosition()}; }

  void RefreshSetupScreen() {
    // The flag starts out true, so the first pass draws the key help; later only the question
    // asked on Esc makes it stale.
    if (std::exchange(key_help_stale_, false)) desk_.RefreshKeyHelp(SetupDesk::kKind);
    settings_.DrawSettings();
    ShowCurrentHelp();
  }

  void HandleKey(Key key) {
    const bool in_settings = desk_.ActiveWindow() == SetupDesk::kSettings;
    if ((in_settings ? SettingsKeys(key) : HelpKeys(key)) == KeyUse::kUnused) SetupGlobalKeys(key);
  }

 private:
  void ShowCurrentHelp() { help_.ShowHelp(settings_.CurrentItem().TemplateLine()); }

  KeyUse SettingsKeys(Key key) {
    if (const std::optional<ScrollCommand> command = VerticalCommandOf(key)) {
      settings_.Move(*command);
      return KeyUse::kUsed;
    }
    // Enter edits the present value, while a printable key starts a new one with that character;
    // other keys go on to SetupGlobalKeys.
    if (key != Key::kEnter && !IsPrintable(key)) return KeyUse::kUnused;
    settings_.EditCurrentItem({desk_, SetupDesk::kInput}, IsPrintable(key) ? key : Key::kNone);
    application_.MarkConfigChanged();
    return KeyUse::kUsed;
  }

  KeyUse HelpKeys(Key key) {
    const std::optional<ScrollCommand> command = VerticalCommandOf(key);
    if (!command) return KeyUse::kUnused;
    help_.Scroll(*command);
    return KeyUse::kUsed;
  }

  void SetupGlobalKeys(Key key) {
    switch (key) {
      case Key::kEsc:
        if (ConfirmReturnToDos(application_.terminal)) Leave(ChainRequest::kReturnToDos);
        key_help_stale_ = true;
        break;
      case Key::kAltF2: Leave(ChainRequest::kMorview); break;
      case Key::kAltF3: Leave(ChainRequest::kMorindex); break;
      case Key::kAltF4: Leave(ChainRequest::kMorthumb); break;
      default: desk_.ActivateWindowByKey(key, SetupDesk::kKind);
    }
  }

  void Leave(ChainRequest request) {
    // If the call could not be written, QuitRequested stays false and the main loop goes on.
    application_.QuitRequested = application_.WriteDialogCall(request);
  }

  ApplicationObject& application_;
  SetupDesk& desk_;
  SettingsList settings_;
  HelpWindow help_;
  bool key_help_stale_ = true;
};

class SetupApplication : public ApplicationObject {
 public:
  explicit SetupApplication(const Machine& machine)
      : ApplicationObject(machine, {.index = ProgramIndex::kMorsetup,
                                    .name = "MORSETUP",
                                    .usage_line = "MORSETUP",
                                    .log_file_name = "MORSETUP.LOG"}) {}

 private:
  bool Run() override {
    SetupDesk desk(terminal);
    // The windows must exist before SetupScreen is built, because its list and its help ask the
    // desk for their sizes in their constructors.
    desk.CreateWindows();
    desk.ShowHelpLine(kTitle);
    desk.DrawDesk();

    ConfigItems items;
    if (!BuildConfigItems(ConfigTemplate(), ConfigDescriptors(config), /*separators=*/true,
                          items)) {
      return false;
    }
    SetupScreen screen(*this, desk, std::move(items));
    desk.ChooseWindowCycle(SetupDesk::kKind);
    if (const auto log = ReadLogFile(SetupLog::kSize)) screen.Restore(DecodeSetupLog(*log));

    // Drawing stops when a key is waiting. WaitForKey then takes that key, and the next pass
    // resumes the drawing with the state the key has left, so held keys do not wait for full
    // pages.
    while (!QuitRequested) {
      screen.RefreshSetupScreen();
      screen.HandleKey(WaitForKey(terminal, {.desk = &desk}).key);
    }
    // Reached only after the loop; when the items cannot be built, the old log stays as it was.
    WriteLogFile(EncodeSetupLog(screen.State()));
    return true;
  }
};

}  // namespace

int SetupMain(Dos& dos, const Devices& devices) {
  // The user is to see the configuration as it is written.
  return RunApplication<SetupApplication>(dos, devices, /*prepare_config=*/false);
}

}  // namespace mor
