/*
 * Lays out the six windows of the database manager on a Desk and supplies the key help for them.
 * The constructor passes the help templates to the base class, and CreateWindows later adds the
 * windows in the same order. ChooseWindowCycle and ExtendKeyHelp fill in what depends on the
 * program: which windows take turns, and which function keys lead elsewhere. Both ignore the kind
 * of file, as there is only kNoFile here.
 */
#include "apps/dbmanager/index_desk.h"

namespace mor {
namespace {

// The entries stand in the order of the window enum, from kDatabase to kPreview, and so do the
// areas in CreateWindows; a window that moves in one list has to move in the others. An alt_name
// is given to just the four windows that ChooseWindowCycle names, while LINKINGS and INPUT go
// without.
StatusLineTemplate IndexKeyHelp() {
  return {
      {.title = WindowTitle("DATABASE"),
       .key_lines = {{IndexDesk::kNoFile,
                      "[F4]-choose [F8]-sort [{ENTER}]-edit [{LEFT} {UP} {DOWN} {RIGHT}]-move "
                      "[{ESC}]-exit|"
                      "[W]iden [L]essen [H]ide [S]how all [{LEFT} {RIGHT}]-move fast|$"}},
       .alt_name = "DATABASE"},
      {.title = WindowTitle("LINKINGS"),
       .key_lines = {{IndexDesk::kNoFile,
                      "[{UP} {DOWN}]-move [{ENTER}]-accept [{ESC}]-cancel|~|[F2]-edit"}}},
      {.title = WindowTitle("EXPORT/IMPORT"),
       .key_lines = {{IndexDesk::kNoFile,
                      "[{UP} {DOWN} {RIGHT}]-move [I]-new imp [E]-new exp [{ENTER}]-edit "
                      "[{ESC}]-exit|~|$"}},
       .alt_name = "EXP/INP"},
      {.title = WindowTitle("COLUMNS"),
       .key_lines = {{IndexDesk::kNoFile,
                      "[{LEFT} {UP} {DOWN}]-move [N]-new [+]-inc [-]-dec [{ENTER}]-edit "
                      "[{ESC}]-exit|[T]ype [X]Pos [L]ength|$"}},
       .alt_name = "COLUMNS"},
      {.title = "INPUT:|{CTL}+|{ALT} (=SYMB) +",
       .key_lines = {{IndexDesk::kNoFile,
                      "[{LEFT} {RIGHT}]-move [{ENTER}]-accept [{TAB}]-EXTEND [{ESC}]-break|~|"
                      "[Shift]-EXTEND"}}},
      {.title = WindowTitle("PREVIEW"),
       .key_lines = {{IndexDesk::kNoFile, "[{LEFT} {UP} {DOWN} {RIGHT}]-move [{ESC}]-exit|~|$"}},
       .alt_name = "PREVIEW"},
  };
}

}  // namespace

// No window exists after construction. CreateWindows is an override, which the constructor of the
// base class could not reach, so it has to be called on the finished object.
IndexDesk::IndexDesk(Terminal& terminal) : Desk(terminal, IndexKeyHelp()) {}

// Adds to the text that is already there, and for kAltField alone; with another field the text
// comes back unchanged. The three fixed keys come first, then whatever the base class appends for
// the other windows.
void IndexDesk::ExtendKeyHelp(int field, int /*kind*/, std::string& text) const {
  if (field != kAltField) return;
  AppendKeyHelp(text, "[F3]-Vista [F4]-Tiles [F10]-Tuning");
  AppendOtherWindows(text);
}

// LINKINGS and INPUT are left out, so the cycle goes past them.
void IndexDesk::ChooseWindowCycle(int /*kind*/) {
  SetWindowCycle({kDatabase, kExportImport, kColumnLines, kPreview});
}

// Read as left, top, width and height, the areas do not overlap: DATABASE fills columns 2 to 79
// and rows 3 to 27, and the three lowest windows all end in row 58 (45+14-1, 46+13-1 and 38+21-1).
// Windows with a top margin start one row lower than their neighbours, at 31 beside 30 and at 46
// beside 45.
bool IndexDesk::CreateWindows() {
  return AddWindows({
      {.area = {2, 3, 78, 25}},                           // DATABASE
      {.area = {2, 31, 38, 12}, .margins = {.top = 1}},   // LINKINGS
      {.area = {2, 45, 18, 14}},                          // EXPORT/IMPORT
      {.area = {22, 46, 18, 13}, .margins = {.top = 1}},  // COLUMNS
      {.area = {42, 30, 38, 6}},                          // INPUT
      {.area = {42, 38, 38, 21}},                         // PREVIEW
  });
}

}  // namespace mor
