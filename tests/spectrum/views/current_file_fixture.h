/*
 * Gives the view tests a current file together with the disk, desk, options and text view it works
 * on. A test passes a name and bytes to Open, which writes the file, makes its catalogue entry and
 * runs the drawing steps in the viewer's order; the test then reads the windows back as text.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "spectrum/disk_fixture.h"
#include "spectrum/views/infos.h"
#include "spectrum/views/tape_view.h"
#include "support/builders/basic_builder.h"
#include "support/builders/snapshot_builder.h"
#include "support/builders/tape_builder.h"
#include "support/desk_fixture.h"

namespace mor {

// A current file on the viewer's desk.
class CurrentFileTest : public DeskTest, protected SpectrumDisk {
 protected:
  static constexpr int kInfos = TestDesk::kInfos;
  static constexpr int kBlocks = TestDesk::kBlocks;
  static constexpr int kScreen = TestDesk::kScreen;

  std::shared_ptr<FileEntry> Listed(const std::string& name, const Bytes& bytes,
                                    TapeLayout layout = TapeLayout::kLengthPrefixed) {
    // The file must be on the disk before the entry is opened, as the entry holds only its
    // description. The checksum stays at its default until then.
    disk.WriteFile(name, bytes);
    return std::make_shared<FileEntry>(FileEntry{{.kind{TypeOfFile(name, bytes.size()), layout},
                                                  .name = name,
                                                  .size = static_cast<std::int32_t>(bytes.size()),
                                                  .time = PackTime({1996, 3, 5, 9, 7, 30})}});
  }

  // What Enter does in the FILES window.
  bool Open(const std::string& name, const Bytes& bytes,
            TapeLayout layout = TapeLayout::kLengthPrefixed) {
    // The steps below also run after a refusal, so tests see what they draw without an open file.
    const bool accepted = CurrentFileOpen(file, Listed(name, bytes, layout));
    CurrentFileShowPicture(file);
    InfosBuild(file);
    InfosRefresh(file);
    CurrentFileDrawTapeBlocks(file);
    TapeViewOpen(file);
    return accepted;
  }

  // The rows of a window without the empty ones at the bottom.
  std::vector<std::string> Text(int window) const {
    std::vector<std::string> rows = Rows(window);
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
  }

  // Members are initialised in this order, and file is built from the three before it, so it has
  // to stay last.
  ConfigValues config;
  OptionSet options;
  TextView text_view{desk, kScreen, buffer->file_area};
  CurrentFile file{dos, config, desk, *buffer, options, text_view, kInfos, kBlocks, kScreen};
};

}  // namespace mor
