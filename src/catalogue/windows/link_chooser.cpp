// The list of a linking table as a chooser, in which names can be changed too.

#include "catalogue/windows/link_table.h"
#include "catalogue/windows/text_prompt.h"
#include "framework/desk/key_wait.h"

namespace mor {
namespace {

constexpr Tone kNewLinkTone{.hertz = 2000, .milliseconds = 50};

}  // namespace

std::optional<Link> LinkTable::ChooseLink(Link link, Key rename_key) {
  ReloadLinkPage();  // Another program may have added the first name.
  if (RecordCount() == 0) return std::nullopt;

  const ActiveWindowScope scope(context_.desk(), list_window_);
  cursor_.current = HasRecord(link) ? link : HasRecord(last_chosen_) ? last_chosen_ : 1;
  SetActive(true);
  const bool accepted = RunChooser(rename_key);
  SetActive(false);
  if (!accepted) return std::nullopt;

  last_chosen_ = cursor_.current;
  if (last_chosen_ == link) return std::nullopt;
  context_.terminal().Beep(kNewLinkTone);
  return last_chosen_;
}

bool LinkTable::RenameLink() {
  const std::optional<LinkRecord> record = ReadLinkRecord(cursor_.current);
  if (!record) return false;

  SetCursorFlash(false);
  const std::optional<std::string> name = PromptForText(context_, record->name);
  const bool renamed = name && WriteLinkName(cursor_.current, record->name, *name);
  if (name && !renamed) context_.terminal().Beep(kRefusalTone);
  SetCursorFlash(true);
  return renamed;
}

void LinkTable::SetActive(bool active) {
  active_ = active;
  ScrollLinkListToCurrent();
}

void LinkTable::SetCursorFlash(bool flash) {
  cursor_flash_ = flash;
  RedrawLinkList();
}

// True for Enter, false for Esc.
bool LinkTable::RunChooser(Key rename_key) {
  while (true) {
    DrawLinkList();
    const Key key = WaitForKey(context_.terminal(), {.desk = &context_.desk()}).key;
    if (key == Key::kEsc) return false;
    if (key == Key::kEnter) {
      if (CursorLineIsUpToDate()) return true;
      context_.terminal().Beep(kRefusalTone);
      redraw_ = true;
    } else if (const std::optional<ScrollCommand> command = VerticalCommandOf(key)) {
      redraw_ |= cursor_.Move(*command, Size()) != ListChange::kNone;
    } else if (key == rename_key && key != Key::kNone) {
      RenameLink();
    }
  }
}

// While the list stands waiting, another program may give a free record to a new name.
bool LinkTable::CursorLineIsUpToDate() {
  return cursor_.Row() <= std::ssize(page_) &&
         page_[cursor_.Row() - 1].name == LinkName(cursor_.current);
}

}  // namespace mor
