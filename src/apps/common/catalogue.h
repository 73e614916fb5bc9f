#pragma once

#include <deque>

#include "calculator/basic_evaluator.h"
#include "catalogue/windows/database_window.h"
#include "catalogue/windows/link_table.h"
#include "framework/application/application.h"

namespace mor {

// The desk windows that show a catalogue. A program that has none for the database only looks files
// up, and gets no linking tables but those of the program names and the pictures.
struct CatalogueWindows {
  int database = Desk::kNoWindow;
  int linkings = Desk::kNoWindow;
  int picture = Desk::kNoWindow;
};

// The tables that the configuration names, opened at the record that the dialog file remembers.
class Catalogue {
 public:
  Catalogue(ApplicationObject& application, const CatalogueWindows& windows,
            const LineInputField& input);
  Catalogue(const Catalogue&) = delete;
  Catalogue& operator=(const Catalogue&) = delete;

  BasicEvaluator& evaluator() { return evaluator_; }
  DatabaseWindow& database() { return database_; }
  const DatabaseWindow& database() const { return database_; }

 private:
  LinkTables OpenLinkTables(const CatalogueWindows& windows);

  BasicEvaluator evaluator_;
  CatalogueContext context_;
  std::deque<LinkTable> link_tables_;
  DatabaseWindow database_;
};

}  // namespace mor
