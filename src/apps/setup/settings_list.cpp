/*
 * Shows the configuration items a page at a time, moves a bar over them and edits the one under
 * it. Items count from 1, and the current one is top plus row. drawn_ says that both the rows and
 * the bar are on the screen: paging, a restored position and a stored value clear it, and
 * DrawSettings then paints the page again.
 */
#include "apps/setup/settings_list.h"

#include <string>
#include <utility>

#include "framework/text/strings.h"

namespace mor {
namespace {

constexpr Tone kStoredTone{.hertz = 1000, .milliseconds = 100};

}  // namespace

SettingsList::SettingsList(Desk& desk, int window, ConfigItems items)
    : desk_(desk), window_(window), area_(desk.GetWindowExtent(window)), items_(std::move(items)) {}

void SettingsList::Move(ScrollCommand command) {
  const int old_row = cursor_.Row();
  const ListChange change =
      cursor_.Move(command, {.count = RecordListCount(items_), .height = area_.height});
  if (change == ListChange::kPage) drawn_ = false;
  // The bar is put on and taken off by the same inversion, so it may move only while it is on the
  // screen; an unfinished page gets it after its last row.
  if (change == ListChange::kCursor && drawn_) {
    DrawSettingsCursor(old_row);
    DrawSettingsCursor(cursor_.Row());
  }
}

bool SettingsList::SetSettingsPosition(SettingsPosition position) {
  // With top 10 and row 3 this is item 13; in a list of 12 items the position is refused.
  const int item = position.top + position.row;
  if (position.row < 1 || position.row > area_.height || item > RecordListCount(items_)) {
    return false;
  }
  cursor_ = {.current = item, .top = position.top};
  drawn_ = false;
  return true;
}

void SettingsList::DrawSettings() {
  if (drawn_) return;
  desk_.SetCurrentWindow(window_);
  for (int row = 1; row <= area_.height; ++row) {
    if (desk_.terminal().KeyWaiting()) return;
    // A row below the last item gets a null pointer and is written empty, which wipes what an
    // earlier page left there.
    const ConfigItem* const item = RecordListItem(items_, cursor_.top + row);
    desk_.WindowWriteRow(row, item ? RenderItemLine(*item) : "");
  }
  drawn_ = true;
  DrawSettingsCursor(cursor_.Row());
}

void SettingsList::DrawSettingsCursor(int row) {
  desk_.XorWindowCursor(window_, {1, row, area_.width, 1}, CursorShape::kFilled);
}

void SettingsList::EditCurrentItem(const LineInputField& field, Key first_key) {
  const std::optional<std::string> offered = ItemValueText(CurrentItem());
  // The editor would cut a longer text to fit, so such a value can only be typed anew.
  if (!offered || (LengthOf(*offered) > kMaxString && first_key == Key::kNone)) return;
  std::optional<std::string> text = PromptForLine(field, *offered, first_key);
  if (!text) return;

  std::erase(*text, CursorMark);
  // A text that does not parse ends the edit without the beep and without a redraw.
  if (!ParseItemValue(CurrentItem(), *text)) return;
  desk_.terminal().Beep(kStoredTone);
  drawn_ = false;
}

}  // namespace mor
