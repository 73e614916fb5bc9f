// Any bytes can be read as MORVIEW.CFG and as MORSHELL.DLG, and what was read survives being
// written and read again.

#include <variant>

#include "framework/files/command_line.h"
#include "framework/profile/config_layout.h"
#include "framework/profile/master_dialog.h"
#include "framework/profile/profile.h"
#include "fuzzer.h"
#include "support/bad_input/small_collection.h"

namespace mor {
namespace {

constexpr std::string_view kConfigFile = "MORVIEW.CFG";
constexpr std::string_view kDialogFile = "MORSHELL.DLG";

// Compares what the two descriptors point to, not the pointers. Both must hold the same kind of
// value, or std::get throws; they do, as AreEqual takes both lists from ConfigDescriptors.
bool HoldsTheSame(const ProfileValue& first, const ProfileValue& second) {
  return std::visit(
      [&]<typename Kind>(const Kind& value) {
        return *value.variable == *std::get<Kind>(second).variable;
      },
      first);
}

bool AreEqual(ConfigValues& first, ConfigValues& second) {
  return std::ranges::equal(ConfigDescriptors(first), ConfigDescriptors(second),
                            [](const ProfileDescriptor& a, const ProfileDescriptor& b) {
                              return std::ranges::equal(a.values, b.values, HoldsTheSame);
                            });
}

void CheckConfig(Dos& dos) {
  ConfigValues config;
  Require(LoadConfig(dos, config, /*prepare=*/false), "The configuration is refused");
  ConfigValues again;
  // Input that left the defaults in place has nothing to carry over, so the round trip is skipped.
  if (AreEqual(config, again)) return;

  Require(SaveConfig(dos, config), "The configuration cannot be written");
  // Gives the errors to be checked below, and fills the second configuration through its
  // descriptors.
  const auto errors = ReadProfile(dos, kConfigFile, ConfigTemplate(), ConfigDescriptors(again));
  Require(errors == ProfileErrors{}, "The written configuration has errors");
  Require(AreEqual(config, again), "The configuration has changed on its way");

  // Preparation was held back at loading, so that the comparison saw the values as they were read.
  PrepareConfig(dos, config);
  DialogDirectory(dos, config);
  const std::string call = BuildEmulatorCommandline(config.emulators.front().commandline,
                                                    {"D:\\A.TAP", "D:\\", "A.TAP", "L.Z80", "a|b"});
  Require(call.size() <= kMaxCommandLine, "Too long a command line");
}

// The first load may fail, as any bytes are allowed. The second must succeed, since it reads what
// SaveDialogFile has just written.
void CheckDialog(Dos& dos) {
  MasterDialog dialog;
  LoadDialogFile(dos, "D:\\", dialog);
  MasterDialog again;
  if (dialog == again) return;

  Require(SaveDialogFile(dos, "D:\\", dialog), "The dialog cannot be written");
  Require(LoadDialogFile(dos, "D:\\", again), "The written dialog has errors");
  Require(dialog == again, "The dialog has changed on its way");
}

}  // namespace

std::vector<Bytes> Seeds() {
  const Sandbox sandbox;
  const std::unique_ptr<Dos> dos = sandbox.MakeDos();
  SaveConfig(*dos, SmallCollectionConfig());
  SaveDialogFile(*dos, "D:\\", {.cursorfile = "A.Z80", .call = std::string(200, '"')});
  const std::string config = sandbox.ReadText(kConfigFile);

  std::vector<Bytes> seeds{sandbox.ReadFile(kDialogFile)};
  for (std::size_t start = 0; start < config.size();) {  // Each section alone.
    // The search starts one further on, to pass over the line break that a later section begins
    // with. The four lines [A], x, [B], y give two pieces, the second with the line break before
    // [B]. After the last section find gives npos, and the size ends the piece.
    const std::size_t end = std::min(config.find("\n[", start + 1), config.size());
    seeds.emplace_back(config.begin() + start, config.begin() + end);
    start = end;
  }
  const ByteView pieces =
      AsBytes("; x\n[Database]\n<Mainfile-path> = \"%HOME%\"#92+\n \"..\\A\"\n");
  seeds.emplace_back(pieces.begin(), pieces.end());
  return seeds;
}

// Both files get the whole input. They are written anew each time, because the checks save over
// them.
void Fuzz(ByteView input) {
  static const Sandbox sandbox;
  sandbox.WriteFile(kConfigFile, input);
  sandbox.WriteFile(kDialogFile, input);
  const std::unique_ptr<Dos> dos = sandbox.MakeDos();
  CheckConfig(*dos);
  CheckDialog(*dos);
}

}  // namespace mor
