/*
 * Common ground for tests that run the database manager: where its windows lie on the screen, and
 * helpers that play scripts and build records.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "apps/dbmanager/index_application.h"
#include "support/builders/catalogue_builder.h"
#include "support/program_fixture.h"

namespace mor {

class IndexTest : public ProgramTest {
 protected:
  // Areas are given in character cells as column, row, width and height.
  static constexpr CellRect kDatabaseArea{2, 3, 78, 25};
  static constexpr CellRect kDefinitionsArea{2, 45, 18, 14};
  static constexpr CellRect kColumnsArea{22, 46, 18, 13};
  static constexpr CellRect kInputArea{42, 30, 38, 6};

  IndexTest() : ProgramTest(IndexMain) {}

  // Plays the parts one after the other, and leaves with Esc.
  void RunAndLeave(std::initializer_list<Script> parts) {
    // Only queues the parts; they are played when Run starts the program. They must end where Esc
    // asks about leaving.
    for (const Script& part : parts) devices.Play(part);
    EXPECT_EQ(Run({Key::kEsc, 'y'}), 0);
  }

  static Script Repeated(int count, const Script& steps) {
    Script script;
    for (int i = 0; i < count; ++i) script.insert(script.end(), steps.begin(), steps.end());
    return script;
  }

  static StoredRecord Named(const std::string& name) {
    return {.file = {.kind = {FileType::kZ80}, .name = name}};
  }
};

}  // namespace mor
