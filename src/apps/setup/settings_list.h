#pragma once

#include "apps/setup/config_items.h"
#include "framework/desk/desk.h"
#include "framework/desk/line_input.h"
#include "framework/desk/list_cursor.h"

namespace mor {

struct SettingsPosition {
  int top = 0;  // The number of items above the window.
  int row = 1;
};

// The SETTINGS window: one item to a line, and a bar on the current one.
class SettingsList {
 public:
  SettingsList(Desk& desk, int window, ConfigItems items);

  const ConfigItem& CurrentItem() const { return *RecordListItem(items_, cursor_.current); }

  void Move(ScrollCommand command);
  SettingsPosition GetSettingsPosition() const { return {cursor_.top, cursor_.Row()}; }
  // False, and no move, for a position outside the window or the list.
  bool SetSettingsPosition(SettingsPosition position);

  // Draws the list if it is out of date, giving way to a waiting key.
  void DrawSettings();

  // With a `first_key` the edit starts from that character in place of the present value.
  void EditCurrentItem(const LineInputField& field, Key first_key);

 private:
  // A second call removes the bar.
  void DrawSettingsCursor(int row);

  Desk& desk_;
  int window_;
  CellRect area_;
  ConfigItems items_;
  ListCursor cursor_;
  bool drawn_ = false;
};

}  // namespace mor
