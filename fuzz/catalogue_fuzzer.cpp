// The programs work with whatever their tables, state files and configuration hold. An input is a
// byte each for the tour and the column that it visits, and then patches, each behind a byte that
// chooses its file.

#include <string>

#include "apps/common/viewer_log.h"
#include "apps/dbmanager/index_application.h"
#include "apps/setup/setup_application.h"
#include "apps/thumbnails/thumb_application.h"
#include "apps/viewer/viewer_application.h"
#include "catalogue/tables/columns.h"
#include "framework/memory/byte_writer.h"
#include "framework/profile/master_dialog.h"
#include "fuzzer.h"
#include "support/bad_input/small_collection.h"
#include "support/builders/basic_builder.h"

namespace mor {
namespace {

using enum Key;

struct Tour {
  int (*main)(Dos&, const Devices&);
  Script keys;
  // If set, the cursor is moved to the input's column before the keys are played.
  bool starts_in_column = false;
};

const std::vector<Tour> kTours{
    {ViewerMain, {Alt('F'), Ctrl('S'), kEnter, Alt('I'), '+', Alt('F'), kDown, kEnter, kAltF2}},
    {ViewerMain, {Alt('F'), kDown, kEnter, Alt('B'), 's', 'p', 'q', 'h', kEsc, kAltF2}},
    {ViewerMain, {Alt('D'), kF2, kF3, kCtrlEnter, kEnd, kDelete, 'y', kF2, kAltF3}},
    {ThumbMain, {kDown, Ctrl('Z'), ' ', Ctrl('N'), kEnter}},
    {IndexMain, {kF8, 'y', kEnd, kAltF3}, true},
    {IndexMain, {kEnter, 'x', kEnter, Ctrl('W'), Ctrl('H'), Ctrl('S'), kAltF3}, true},
    {IndexMain, {kF4, kEnd, kAltF2, 'x', kEnter, kEnter, kDelete, 'y', kAltF3}, true},
    {SetupMain, {kDown, kEnter, kEnter, kPageUp, kAltF2}},
};

const std::vector<NamedFile> kCollection{
    {"GAME.SCR", SampleScreen()}, {"PLAIN.TAP", MixedTape().Tap()}, {"SNAP.Z80", Z80File({})}};

// Has a sound set of files written in a sandbox and reads them back. The order of the result
// matters: an input's file byte is an index into it, so an inserted file shifts the meaning of
// inputs that were kept.
std::vector<NamedFile> MakeStoredFiles() {
  const Sandbox sandbox;
  const std::unique_ptr<Dos> dos = sandbox.MakeDos();
  const ConfigValues config = SmallCollectionConfig();
  StockFiles(sandbox, kCollection);
  WriteCatalogue(sandbox, kCollection);
  SaveConfig(*dos, config);
  SaveDialogFile(*dos, "D:\\", {"GAME.SCR", "D:\\", "GAME.SCR", /*line_no=*/1});

  std::vector<NamedFile> files{{"MORVIEW.LOG", EncodeViewerLog({})},
                               {"MORINDEX.LOG", EncodeViewerLog({})},
                               {"MORSETUP.LOG", {1, 0, 0, 2, 0}}};
  const auto add = [&](const std::string& name) {
    files.push_back({name, sandbox.ReadFile(name)});
  };
  add("MORVIEW.CFG");
  add("MORSHELL.DLG");
  add(config.database.mainfile_path);
  for (const LinkTableSettings& table : config.link_tables) add(table.path);
  return files;
}

// Made once, at first use, and shared by the seeds and the inputs, which is why Fuzz patches a
// copy.
const std::vector<NamedFile>& StoredFiles() {
  static const std::vector<NamedFile> kFiles = MakeStoredFiles();
  return kFiles;
}

}  // namespace

std::vector<Bytes> Seeds() {
  std::vector<Bytes> seeds;
  for (std::size_t file = 0; file < StoredFiles().size(); ++file) {
    const ByteView sound = StoredFiles()[file].bytes;
    // A patch has one byte for its length, so it must stay below 256 bytes. This one puts the
    // file's own beginning back where it was and changes nothing, which gives the fuzzer a valid
    // input to vary.
    const Bytes patch = Patch(0, sound.first(std::min<std::size_t>(sound.size(), 140)));
    for (std::size_t tour = 0; tour < kTours.size(); ++tour) {
      const std::size_t column = file;
      seeds.push_back(ByteWriter().Byte(tour).Byte(column).Byte(file).Append(patch).Finish());
    }
  }
  return seeds;
}

void Fuzz(ByteView input) {
  ByteReader in(input);
  // The remainder makes any byte a valid choice: with eight tours, 10 gives 10 % 8 = 2, the third.
  const Tour& tour = kTours[in.Byte() % kTours.size()];
  const int column = in.Byte() % kDatabaseColumnCount;
  std::vector<NamedFile> files = StoredFiles();
  // Each round takes at least the file byte, so the loop ends. Later patches work on what earlier
  // ones left in the same file.
  while (in.Remaining() > 0) {
    NamedFile& file = files[in.Byte() % files.size()];
    ApplyPatch(in, file.bytes);
  }

  const Sandbox sandbox;
  StockFiles(sandbox, kCollection);
  StockFiles(sandbox, files);
  ScriptedDevices devices;
  if (tour.starts_in_column) devices.Play(Script(column, kRight));
  devices.Play(tour.keys);
  // The temporary Dos lives until the end of this statement, and so throughout the program's run.
  const int exit_code = tour.main(*sandbox.MakeDos(), devices.Get());
  const std::optional<std::string> error = RuntimeErrorOf(exit_code, devices);
  Require(!error, error.value_or(""));
}

}  // namespace mor
