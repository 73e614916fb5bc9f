#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/windows/database_keys.h"
#include "catalogue/windows/database_window.h"
#include "support/builders/catalogue_builder.h"
#include "support/desk_fixture.h"
#include "support/test_disk.h"

namespace mor {

// The bytes of the catalogue's files, by name.
using TableFiles = std::map<std::string, Bytes>;

inline TableFiles FilesOf(const std::vector<CatalogueLine>& lines) {
  TableFiles files;
  for (const NamedFile& file : CatalogueFiles(lines)) files[file.name] = file.bytes;
  return files;
}

// A catalogue in D:\, shown on the viewer's desk.
class CatalogueTest : public DeskTest {
 protected:
  void Store(const TableFiles& files) {
    for (const auto& [name, bytes] : files) disk.WriteFile(name, bytes);
  }

  TableFiles Stored() const {
    TableFiles files = FilesOf({});
    for (auto& [name, bytes] : files) bytes = disk.ReadFile(name);
    return files;
  }

  // Starts the program anew, with DATABASE as the active window.
  void Open(int start_record = 0) {
    database.reset();
    link_tables.clear();
    devices.tones.clear();
    LinkTables tables{};
    for (const LinkKind kind : kLinkKinds) {
      tables[kind] =
          &link_tables.emplace_back(context, kind, TestDesk::kLinkings, TestDesk::kScreen);
    }
    database.emplace(context, tables, TestDesk::kDatabase, start_record);
    desk.ActivateWindow(TestDesk::kDatabase, 0);
    ActivateDatabaseWindow(*database, true);
  }

  void Open(const TableFiles& files, int start_record = 0) {
    Store(files);
    Open(start_record);
  }

  // The first key goes to the DATABASE window, and the others to whatever that opens.
  void Press(Key key, const Script& then = {}) {
    Play(then);
    EXPECT_EQ(HandleDatabaseKey(*database, key), KeyUse::kUsed);
    EXPECT_TRUE(devices.ScriptFinished());
  }

  void MoveTo(DatabaseColumn column) {
    database->position.column = column;
    RefreshDatabaseWindow(*database);
  }

  void Type(DatabaseColumn column, const std::string& text) {
    MoveTo(column);
    Press(CharKey(text.front()), {text.substr(1), Key::kEnter});
  }

  TestDisk disk;
  Dos dos{disk.Process()};
  ConfigValues config;
  std::string temp_screen_path = ".;D:\\";
  BasicEvaluator evaluator;
  CatalogueContext context{dos, config, temp_screen_path, input, evaluator};
  std::deque<LinkTable> link_tables;
  std::optional<DatabaseWindow> database;
};

}  // namespace mor
