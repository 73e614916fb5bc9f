#pragma once

#include <sstream>
#include <string>

#include "catalogue/tables/database_record.h"
#include "framework/zx/screen_drawing.h"
#include "support/builders/machine_builder.h"
#include "support/builders/snapshot_builder.h"
#include "support/builders/tape_builder.h"
#include "support/program_fixture.h"

namespace mor {

// What the tests of MORVIEW and MORTHUMB share.
class BrowserTest : public ProgramTest {
 protected:
  using ProgramTest::ProgramTest;

  // Plays a script and then leaves with Esc.
  void Visit(Script script, const std::vector<std::string>& arguments = {}) {
    script.insert(script.end(), {Key::kEsc, 'y'});
    EXPECT_EQ(Run(script, arguments), 0);
    EXPECT_EQ(devices.console_text, "");
  }

  // The bottom line, with one blank between its words.
  Step Says(const std::string& expected) {
    return [=, this] {
      std::istringstream line(Message());
      std::string words;
      for (std::string word; line >> word;) words += (words.empty() ? "" : " ") + word;
      EXPECT_EQ(words, expected);
    };
  }

  // An area of the screen holds the pixels that `draw` gives it.
  Step Shows(const Rect& area, const std::function<void(Graphics&)>& draw) {
    return [=, this] {
      Graphics expected;
      draw(expected);
      EXPECT_TRUE(Screen().GetImage(area).pixels == expected.GetImage(area).pixels)
          << "at " << area.left << "," << area.top;
    };
  }

  Step ShowsZoomed(const Bytes& screen, Colour border) {
    return Shows(kWholeScreen, [=](Graphics& graphics) {
      DrawSpectrumScreen(graphics, SpectrumScreen(screen), {63, 47}, 2, border);
    });
  }

  DatabaseRecord StoredRecord(std::size_t number) const {
    const Bytes table = disk.ReadFile("DATABASE.TBL");
    return DecodeDatabaseRecord(ByteView(table).subspan((number - 1) * kDatabaseRecordSize));
  }
};

}  // namespace mor
