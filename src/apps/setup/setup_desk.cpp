/*
 * Lays out the three windows of the configuration editor and supplies their key help. The order of
 * the windows, of the help entries and of the enum in the class is the same, and must stay so,
 * because windows are addressed by number.
 */
#include "apps/setup/setup_desk.h"

namespace mor {
namespace {

StatusLineTemplate SetupKeyHelp() {
  return {
      {.title = WindowTitle("SETTINGS"),
       .key_lines = {{SetupDesk::kKind, "[{ENTER}]-edit [{UP} {DOWN}]-move [{ESC}]-exit|~|$"}},
       .alt_name = "SETTINGS"},
      {.title = WindowTitle("INPUT"),
       .key_lines = {{SetupDesk::kKind,
                      "[{LEFT} {RIGHT}]-move [{ENTER}]-accept [{TAB}]-EXTEND [{ESC}]-break"
                      "|~|[Shift]-EXTEND"}}},
      {.title = WindowTitle("HELP"),
       .key_lines = {{SetupDesk::kKind, "[{UP} {DOWN}]-move [{ESC}]-return|~|$"}},
       .alt_name = "HELP"},
  };
}

}  // namespace

SetupDesk::SetupDesk(Terminal& terminal) : Desk(terminal, SetupKeyHelp()) {}

bool SetupDesk::CreateWindows() {
  // Each area is left, top, width and height: the first window covers rows 3 to 28, the second 31
  // to 40 and the third 43 to 58.
  return AddWindows({
      {.area = {2, 3, 78, 26}},
      {.area = {2, 31, 78, 10}},
      {.area = {2, 43, 78, 16},
       .colours = {.ink = Colour::kCyan, .paper = Colour::kBlack, .bright = true}},
  });
}

// The input window is left out, since it serves only while a value is edited.
void SetupDesk::ChooseWindowCycle(int /*kind*/) { SetWindowCycle({kSettings, kHelp}); }

void SetupDesk::ExtendKeyHelp(int field, int /*kind*/, std::string& text) const {
  if (field != kAltField) return;
  // These texts have to agree with the Alt keys that SetupGlobalKeys handles.
  AppendKeyHelp(text, "[F2]-Vista [F3]-Ledger [F4]-Tiles");
  AppendOtherWindows(text);
}

}  // namespace mor
