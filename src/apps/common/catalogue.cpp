/*
 * Opens the linking tables and then the database for a program, all on one shared context.
 */
#include "apps/common/catalogue.h"

namespace mor {

Catalogue::Catalogue(ApplicationObject& application, const CatalogueWindows& windows,
                     const LineInputField& input)
    : context_{.dos = application.dos,
               .config = application.config,
               .temp_screen_path = application.temp_screen_path,
               .input = input,
               .evaluator = evaluator_},
      database_(context_, OpenLinkTables(windows), windows.database, application.dialog.line_no) {}

// Runs in the constructor's initializer list, so link_tables_ must stay declared before database_.
// It is a deque because emplace_back leaves the addresses already handed out valid.
LinkTables Catalogue::OpenLinkTables(const CatalogueWindows& windows) {
  LinkTables tables{};
  for (const LinkKind kind : kLinkKinds) {
    const bool serves_look_ups = kind == LinkKind::kProgs || kind == LinkKind::kPictures;
    if (serves_look_ups || windows.database != Desk::kNoWindow) {
      tables[kind] = &link_tables_.emplace_back(context_, kind, windows.linkings, windows.picture);
    }
  }
  return tables;
}

}  // namespace mor
