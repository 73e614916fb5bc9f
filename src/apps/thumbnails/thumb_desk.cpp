/*
 * Sets up the single window of the thumbnail browser, with its key help and its title line. The
 * key texts are written by hand and have to agree with ThumbGridKey and ThumbGlobalKey.
 */
#include "apps/thumbnails/thumb_desk.h"

namespace mor {

ThumbDesk::ThumbDesk(Terminal& terminal)
    : Desk(terminal, {{WindowTitle("FILES"),
                       {{0,
                         "[{LEFT} {UP} {DOWN} {RIGHT}]-move [{ENTER}]-RUN [{ESC}]-exit"
                         "|[Z]oom [N]ames on/off|$"}},
                       "FILES"}}) {}

void ThumbDesk::ExtendKeyHelp(int field, int /*kind*/, std::string& text) const {
  if (field == kAltField) AppendKeyHelp(text, "[F3]-Ledger [F4]-Vista [F10]-Tuning");
}

void ThumbDesk::ChooseWindowCycle(int /*kind*/) { SetWindowCycle({kFiles}); }

bool ThumbDesk::CreateWindows() {
  // The width of 80 columns has room for five grid cells of 16.
  return AddWindows({{.area{1, 4, 80, 56}, .margins{.top = 1}, .wrap_mode = WrapMode::kOverwrite}});
}

// Used at the start and again whenever a full-screen picture has covered the desk.
void ThumbDesk::DrawWithTitle() {
  DrawDesk();
  ShowHelpLine("MORTHUMB V.1.0 (F) - Thumbnail-Fileviewer - 2026 by the MORVIEW project");
}

}  // namespace mor
