/*
 * Describes MORVIEW's seven windows: where they lie, which keys their help names and which of them
 * can be reached for a given kind of file. The help table and the list of areas follow the order
 * of the window numbers in ViewerDesk, so a new window has to go into the same place in all three.
 * ChooseWindowCycle sets the windows for the loaded file's kind, and ExtendKeyHelp adds the keys
 * that work everywhere to the Alt part of the help.
 */
#include "apps/viewer/viewer_desk.h"

#include "spectrum/formats/file_entry.h"

namespace mor {
namespace {

constexpr int Kind(FileType type) { return static_cast<int>(type); }

StatusLineTemplate ViewerKeyHelp() {
  using enum FileType;
  // The help texts are split into parts by '|'. The first part names plain keys and the second
  // those pressed with Ctrl, so \"[S]can database\" stands for Ctrl+S. A change here must match
  // the key handlers.
  const std::string move = "[{LEFT} {UP} {DOWN} {RIGHT}]-move";
  // Shared by two entries of the DATABASE table, which differ in whether F2 is offered.
  const std::string database =
      "[F3]-set dir [F4]-choose [{ENTER}]-edit " + move +
      " [{ESC}]-exit"
      "|[W]iden [L]essen [H]ide [S]how all [{LEFT} {RIGHT}]-move fast [{ENTER}]-go to|$";
  const std::string snapshot =
      "[P]rog [V]ars [S]creen [H]exdump [Y]-sys [A]SCII [U]DG [{ESC}]-exit|[Z]oom|$";
  // The number before a text is the kind it belongs to. In SCREEN these are file types, and
  // snapshots share one text under 0 and kSem.
  return {
      {WindowTitle("FILES"),
       {{0, move + " [{ENTER}]-load [DEL]-delete [{ESC}]-exit|[S]can database|$"}},
       "FILES"},
      {WindowTitle("INFOS"),
       {{0, "[{UP} {DOWN}]-move [- +]-change [{ESC}]-exit|[E]dit on/off|$"}},
       "INFOS"},
      {WindowTitle("DATABASE"), {{0, database}, {1, "[F2]-add " + database}}, "DATABASE"},
      {WindowTitle("LINKINGS"),
       {{0, "[{UP} {DOWN}]-move [{ENTER}]-accept [{ESC}]-cancel|~|[F2]-edit"}}},
      {WindowTitle("BLOCKS"),
       {{0, "[S]creen [N]ext [P]rog [V]ars [H]exdump " + move +
                " [{ESC}]-exit|[D]efault [R]eset [A]dress [S]kip [E]xpand|$"}},
       "BLOCKS"},
      {WindowTitle("SCREEN"),
       {{0, snapshot},
        {Kind(kScreen), "[S]how [Z]oom [{ESC}]-exit|[Z]oom|$"},
        {Kind(kTape), "[S]creen [N]ext [Z]oom [{ESC}]-exit|[Z]oom|$"},
        {Kind(kUser), "[{ESC}]-exit|~|$"},
        {Kind(kAscii), move + " around [{ESC}]-exit|~|$"},
        {Kind(kSem), snapshot}},
       "SCREEN"},
      {"INPUT:|{CTL}+|{ALT} (=SYMB) +",
       {{0,
         "[{LEFT} {RIGHT}]-move [{ENTER}]-accept [{TAB}]-EXTEND [{ESC}]-cancel|~|[Shift]-EXTEND"}}},
  };
}

}  // namespace

ViewerDesk::ViewerDesk(Terminal& terminal) : Desk(terminal, ViewerKeyHelp()) {}

void ViewerDesk::ExtendKeyHelp(int field, int kind, std::string& text) const {
  if (field != kAltField) return;
  // Without a loaded file there is nothing to run, so F2 is left out.
  if (kind != Kind(FileType::kNone)) AppendKeyHelp(text, "[F2]-Run");
  AppendKeyHelp(text, "[F3]-Ledger [F4]-Tiles [F8]-Calc [F10]-Tuning");
  AppendOtherWindows(text);
}

void ViewerDesk::ChooseWindowCycle(int kind) {
  // Kinds beyond kPrg leave the present cycle as it is.
  if (kind > Kind(FileType::kPrg)) return;
  switch (static_cast<FileType>(kind)) {
    // With no file loaded, the windows that describe one are left out.
    case FileType::kNone: SetWindowCycle({kFiles, kDatabase}); break;
    case FileType::kTape: SetWindowCycle({kFiles, kInfos, kDatabase, kBlocks, kScreen}); break;
    case FileType::kUser: SetWindowCycle({kFiles, kInfos, kDatabase}); break;
    // The remaining kinds get SCREEN but not BLOCKS, which belongs to tapes.
    default: SetWindowCycle({kFiles, kInfos, kDatabase, kScreen});
  }
}

bool ViewerDesk::CreateWindows() {
  // An area is column, row, width and height: FILES takes rows 4 to 24 and INFOS starts at row 27.
  // SCREEN is 32 by 24, the size of a Spectrum screen in characters, so a picture fits it cell for
  // cell.
  return AddWindows({
      {.area{2, 4, 42, 21}, .margins{.top = 1}, .wrap_mode = WrapMode::kOverwrite},  // FILES
      {.area{2, 27, 42, 7}},                                                         // INFOS
      {.area{2, 36, 42, 11}},                                                        // DATABASE
      {.area{2, 50, 42, 9}, .margins{.top = 1}},                                     // LINKINGS
      {.area{46, 3, 34, 22}},                                                        // BLOCKS
      {.area{47, 34, 32, 24},                                                        // SCREEN
       .margins{1, 1, 1, 1},
       .wrap_mode = WrapMode::kScroll,
       .colours{.ink = Colour::kBlue}},
      {.area{46, 27, 34, 4}},  // INPUT
  });
}

void ViewerDesk::ShowTitle() {
  ShowHelpLine("MORVIEW V.1.0 (F) - The Ultimative ZX-Spectrum Fileviewer");
}

}  // namespace mor
