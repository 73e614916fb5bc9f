// The list of a linking table, and its pictures.

#include "catalogue/windows/link_table.h"

#include <algorithm>
#include <utility>

#include "framework/text/number_text.h"
#include "framework/text/strings.h"
#include "framework/zx/screen_drawing.h"

namespace mor {
namespace {

constexpr int kCountWidth = 6;

std::string_view CaptionOf(LinkKind kind) {
  switch (kind) {
    case LinkKind::kProgs: return "Name of program:";
    case LinkKind::kProgtypes: return "Type of program:";
    case LinkKind::kProducers: return "Name of producer:";
    case LinkKind::kAuthors: return "Name of author:";
    case LinkKind::kLanguages: return "Language/Country:";
    case LinkKind::kDirectories: return "Path to file:";
    case LinkKind::kSpecial: return "Special data:";
    case LinkKind::kPictures: return "Picture:";
  }
  return "";
}

std::string LineOf(const LinkRecord& record, bool show_count) {
  if (!show_count) return record.name;
  return LeftInField(WordToText(record.count) + '*', kCountWidth) + record.name;
}

}  // namespace

LinkTable::LinkTable(const CatalogueContext& context, LinkKind kind, int list_window,
                     int picture_window)
    : LinkFile(context.dos, context.config, kind, context.temp_screen_path),
      context_(context),
      caption_(CaptionOf(kind)),
      list_window_(list_window),
      picture_window_(picture_window) {}

void LinkTable::GotoLink(int number) {
  if (!HasRecord(number)) return;
  cursor_.current = number;
  ScrollLinkListToCurrent();
}

void LinkTable::ShowChosenLink(const FoundLink& chosen) {
  if (chosen.link != kNoLink) cursor_.current = last_chosen_ = chosen.link;
  if (chosen.added) ShowLinkPicture(chosen.link);
  ScrollLinkListToCurrent();
}

void LinkTable::RedrawLinkList() {
  redraw_ = true;
  DrawLinkList();
}

bool LinkTable::ShowLinkPicture(Link link) {
  if (picture_window_ == Desk::kNoWindow) return false;
  const std::optional<Bytes> picture = ReadPicture(link);
  if (picture) context_.desk().DrawWindowPicture(picture_window_, SpectrumScreen(*picture));
  return picture.has_value();
}

bool LinkTable::DrawLinkPictureAt(Link link, Point corner) {
  const std::optional<Bytes> picture = ReadPicture(link);
  if (picture) DrawScreenScaled(context_.terminal().graphics, SpectrumScreen(*picture), corner);
  return picture.has_value();
}

// Records beyond the highest link are not listed.
ListSize LinkTable::Size() const {
  return {.count = std::min(RecordCount(), kLastLink),
          .height = context_.desk().GetWindowExtent(list_window_).height};
}

void LinkTable::ScrollLinkListToCurrent() {
  cursor_.Reveal(Size().height);
  RedrawLinkList();
}

void LinkTable::ReloadLinkPage() {
  if (auto records = ReadLinkRecords(cursor_.top + 1, Size().height)) page_ = std::move(*records);
}

void LinkTable::DrawLinkList() {
  if (!redraw_ || !IsOpen()) return;
  ReloadLinkPage();
  context_.desk().SetCurrentWindow(list_window_);
  context_.desk().WindowWriteCaption(caption_);
  for (int row = 1; row <= Size().height; ++row) {
    if (context_.terminal().KeyWaiting()) return;
    DrawLine(row);
  }
  if (active_) ShowLinkPicture(cursor_.current);
  redraw_ = false;
}

void LinkTable::DrawLine(int row) {
  Desk& desk = context_.desk();
  const LinkRecord* const record = row <= std::ssize(page_) ? &page_[row - 1] : nullptr;
  if (active_ && row == cursor_.Row()) {
    desk.SetWindowColours({.ink = Colour::kBlack,
                           .paper = Colour::kWhite,
                           .bright = true,
                           .flash = cursor_flash_,
                           .inverse = false});
  }
  if (record && record->count == 0) desk.SetWindowColours({.ink = Colour::kRed});
  desk.WindowWriteRow(row, record ? LineOf(*record, context_.config.database.show_linkings) : "");
  desk.ResetWindowColours();
}

std::optional<Bytes> LinkTable::ReadPicture(Link link) {
  if (!HasPictures() || link == kNoLink) return std::nullopt;
  std::optional<LinkRecord> record = ReadLinkRecord(link);
  if (!record) return std::nullopt;
  return std::move(record->picture);
}

}  // namespace mor
