#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "catalogue/tables/link_file.h"
#include "catalogue/windows/catalogue_context.h"
#include "framework/desk/list_cursor.h"

namespace mor {

// A linking file with its list. All tables share one LINKINGS window, which shows the one that was
// used last.
class LinkTable : public LinkFile {
 public:
  // Without a picture window, pictures are drawn only as thumbnails.
  LinkTable(const CatalogueContext& context, LinkKind kind, int list_window,
            int picture_window = Desk::kNoWindow);

  // Moves the cursor to a record, if there is such a one.
  void GotoLink(int number);
  // The same for a link that was just taken. The chooser starts there when it is given no link.
  void ShowChosenLink(const FoundLink& chosen);
  void RedrawLinkList();

  // Both tell whether there was a picture to draw. The second draws it at half size.
  bool ShowLinkPicture(Link link);
  bool DrawLinkPictureAt(Link link, Point corner);

  // Lets the user pick a record from the list. Nothing unless it is another one than `link`.
  std::optional<Link> ChooseLink(Link link, Key rename_key);
  // Lets the user edit the name under the cursor.
  bool RenameLink();

 private:
  ListSize Size() const;
  void ScrollLinkListToCurrent();
  void ReloadLinkPage();
  void DrawLinkList();
  void DrawLine(int row);
  std::optional<Bytes> ReadPicture(Link link);

  void SetActive(bool active);
  void SetCursorFlash(bool flash);
  bool RunChooser(Key rename_key);
  bool CursorLineIsUpToDate();

  CatalogueContext context_;
  std::string_view caption_;
  int list_window_;
  int picture_window_;
  ListCursor cursor_;
  Link last_chosen_ = kNoLink;
  std::vector<LinkRecord> page_;  // As last drawn.
  bool active_ = false;           // As a chooser: with its cursor, and a preview of pictures.
  bool cursor_flash_ = true;
  bool redraw_ = true;
};

}  // namespace mor
