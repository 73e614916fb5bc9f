#include "framework/application/saved_screen.h"

namespace mor {
namespace {

void UpdateScreenGeometry(ConsoleState& state) {
  const bool narrow = state.mode == TextMode::kBlackWhite40 || state.mode == TextMode::kColour40;
  state.columns = narrow ? 40 : 80;
}

}  // namespace

void SavedScreen::RecaptureScreen() {
  const ConsoleState now = console_.State();
  saved_.cursor_column = now.cursor_column;
  saved_.cursor_row = now.cursor_row;
  saved_.cursor_shape = now.cursor_shape;
}

void SetTextMode(Console& console, TextMode mode) {
  ConsoleState state = console.State();
  state.mode = mode;
  UpdateScreenGeometry(state);
  console.SetState(state);
}

}  // namespace mor
