// A random user works with each program. MOR_WALK_KEYS sets for how long, MOR_WALK_SEED which user.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>

#include "apps/dbmanager/index_application.h"
#include "apps/setup/setup_application.h"
#include "apps/thumbnails/thumb_application.h"
#include "apps/viewer/viewer_application.h"
#include "catalogue/tables/link_file.h"
#include "catalogue/tables/main_table.h"
#include "framework/profile/config_layout.h"
#include "framework/profile/profile.h"
#include "support/bad_input/random_user.h"
#include "support/bad_input/small_collection.h"
#include "support/screen_reader.h"

namespace mor {
namespace {

constexpr int kLongestRun = 1500;  // In keys.
constexpr int kCatalogued = 12;    // The snapshots and tapes that the collection starts with.
constexpr int kFewRecords = 6;
constexpr int kAll = 1'000'000;

int Setting(const char* name, int fallback) {
  const char* const value = std::getenv(name);
  return value != nullptr ? std::stoi(value) : fallback;
}

struct Program {
  std::string name;
  ProgramIndex index;
  int (*main)(Dos&, const Devices&);
};

void PrintTo(const Program& program, std::ostream* out) { *out << program.name; }

class RandomWalk : public testing::TestWithParam<Program> {
 protected:
  void PrepareRun();
  void Run();
  void ExpectSoundFiles();

  const int key_limit = Setting("MOR_WALK_KEYS", 3000);
  int keys = 0;

 private:
  void Reconfigure();
  void KeepBusy(ScriptedDevices& devices, const Dos& dos, int last_key);
  std::vector<DatabaseRecord> Records();

  RandomUser user_{GetParam().index, static_cast<unsigned>(Setting("MOR_WALK_SEED", 1))};
  const std::vector<NamedFile> files_ = SmallCollection();
  ConfigValues config_ = SmallCollectionConfig();
  Sandbox sandbox_;
  std::unique_ptr<Dos> inspector_ = sandbox_.MakeDos();
};

// Makes up for what the user has deleted, or soon there would be nothing left to work on.
void RandomWalk::PrepareRun() {
  StockFiles(sandbox_, files_);
  if (std::ranges::count_if(Records(), IsUsed) < kFewRecords) {
    WriteCatalogue(sandbox_, {files_.begin(), files_.begin() + kCatalogued});
  }
  if (GetParam().index == ProgramIndex::kMorsetup) {
    // With this file around, a new Dialogfile-Directory would keep the program from starting.
    std::filesystem::remove(sandbox_.Path("MORSHELL.DLG"));
    if (sandbox_.Exists("MORVIEW.CFG") && !user_.OneIn(4)) return;
  }
  Reconfigure();
}

void RandomWalk::Reconfigure() {
  ConfigValues::Miscellaneous& miscellaneous = config_.miscellaneous;
  for (bool* flag : {&miscellaneous.loaded_file_blinking, &miscellaneous.sort_by_extensions,
                     &miscellaneous.go_back, &miscellaneous.autoscan, &miscellaneous.infos_cursor,
                     &config_.tapefile_info.test_warajevo,
                     &config_.tapefile_info.auto_expand_screens, &config_.database.show_linkings,
                     &config_.database.auto_set_path, &config_.database.autoload_after_goto}) {
    *flag ^= user_.OneIn(3);
  }
  config_.database.access_denied = keys > 0 && user_.OneIn(10);
  config_.screen_saver = {.type = user_.OneIn(3) ? "SAVER" : "", .reaction_time = 1};
  ASSERT_TRUE(SaveConfig(*inspector_, config_));
}

// Plays the next phrase, and comes back when that is used up.
void RandomWalk::KeepBusy(ScriptedDevices& devices, const Dos& dos, int last_key) {
  if (keys >= last_key) {
    // Whatever the program is in the middle of, this leads out of it.
    for (int i = 0; i < 5; ++i) devices.Play({Key::kEsc, 'y', 'q', Key::kEsc, Key::kEsc, 'y'});
    return;
  }
  // What lies on drive C: differs from host to host, and the walk is to be the same everywhere.
  const Script phrase = dos.CurrentDirectory().starts_with("D:")
                            ? user_.NextPhrase(MessageText(devices.Shown()))
                            : Script{Key::kEsc, 'n', Alt('F'), Key::kEnd, Key::kEnter};
  devices.Play(phrase);
  devices.Play({[this, &devices, &dos, last_key, count = KeyCount(phrase)] {
    keys += count;
    KeepBusy(devices, dos, last_key);
  }});
}

void RandomWalk::Run() {
  ScriptedDevices devices;
  const std::unique_ptr<Dos> dos = sandbox_.MakeDos();
  KeepBusy(devices, *dos, std::min(keys + kLongestRun, key_limit));
  const int exit_code = GetParam().main(*dos, devices.Get());
  ASSERT_EQ(RuntimeErrorOf(exit_code, devices), std::nullopt);

  // MORSETUP stays when its user has named a Dialogfile-Directory that cannot be written to.
  if (GetParam().index == ProgramIndex::kMorsetup && devices.ran_out_of_keys) return;
  ASSERT_EQ(exit_code, 0) << devices.console_text << ScreenPage(devices.Shown());
  ASSERT_EQ(devices.console_text, "");
}

std::vector<DatabaseRecord> RandomWalk::Records() {
  return MainTable(*inspector_, SmallCollectionConfig()).ReadRecords(1, kAll).value();
}

void RandomWalk::ExpectSoundFiles() {
  const std::vector<DatabaseRecord> records = Records();
  for (const LinkKind kind : kLinkKinds) {
    std::map<int, int> links;
    for (const DatabaseRecord& record : records) ++links[record.links[kind]];
    links.erase(kNoLink);

    std::map<int, int> counts;
    const auto names = LinkFile(*inspector_, config_, kind, "").ReadLinkRecords(1, kLastLink);
    for (int link = 1; link <= std::ssize(names.value()); ++link) {
      if (const int count = (*names)[link - 1].count) counts[link] = count;
    }
    EXPECT_EQ(counts, links) << config_.link_tables[kind].path;
  }

  ConfigValues written;
  EXPECT_EQ(ReadProfile(*inspector_, "MORVIEW.CFG", ConfigTemplate(), ConfigDescriptors(written)),
            ProfileErrors{})
      << sandbox_.ReadText("MORVIEW.CFG");
}

TEST_P(RandomWalk, EndsWithoutAnErrorAndWithEveryLinkCounted) {
  for (int run = 1; keys < key_limit && !HasFailure(); ++run) {
    SCOPED_TRACE("Run " + std::to_string(run) + ", from key " + std::to_string(keys));
    PrepareRun();
    Run();
    ExpectSoundFiles();
  }
}

INSTANTIATE_TEST_SUITE_P(, RandomWalk,
                         testing::Values(Program{"Viewer", ProgramIndex::kMorview, ViewerMain},
                                         Program{"Thumbs", ProgramIndex::kMorthumb, ThumbMain},
                                         Program{"Index", ProgramIndex::kMorindex, IndexMain},
                                         Program{"Setup", ProgramIndex::kMorsetup, SetupMain}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace mor
