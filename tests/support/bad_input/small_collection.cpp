/*
 * Builds a small disk full of files, good and damaged, along with a configuration and a catalogue
 * that fit them. The Mixed functions build on each other: the program and the variables go into
 * both the machine and the tape, and these into the collection. StockFiles has to put the files on
 * the disk before WriteCatalogue looks up their identities there.
 */
#include "support/bad_input/small_collection.h"

#include <chrono>
#include <filesystem>
#include <string>

#include "support/builders/basic_builder.h"
#include "support/builders/catalogue_builder.h"

namespace mor {
namespace {

constexpr int kCrowd = 70;
constexpr std::chrono::sys_seconds kFileDate{
    std::chrono::sys_days{std::chrono::year{1996} / 3 / 4}};

Bytes FirstHalf(Bytes bytes) {
  bytes.resize(bytes.size() / 2);
  return bytes;
}

Bytes LongText() {
  std::string text;
  // Line n has 5 * n letters before the tab, so the last one has 295, more than the 255 characters
  // that a text line keeps.
  for (int line = 0; line < 60; ++line) text += std::string(line * 5, 'a' + line % 26) + "\t.\r\n";
  return {text.begin(), text.end()};
}

}  // namespace

Bytes MixedProgram() {
  // The codes for INK 2.
  const std::string red_ink = "\x10\x02";
  return Joined({BasicLine(10, Keyword("PRINT") + '"' + red_ink + "Hello\x90\x8F\""),
                 BasicLine(20, Keyword("REM") + std::string(90, '*')),
                 BasicLine(30, Keyword("GO TO") + Literal(10))});
}

Bytes MixedVariables() {
  // 1e20 is too large for the short whole-number form and forces the one with an exponent. The
  // values have to fill the dimensions, here 2 * 2 and 2 * 3, as the builders do not check them.
  return Joined({NumberVariable("a", 1.5), NumberVariable("score", -300),
                 StringVariable('s', "text"), NumberArray('n', {2, 2}, {1, 2, 3, 1e20}),
                 CharacterArray('c', {2, 3}, "abcdef"), ForVariable('i', {})});
}

MachineState MixedMachine() {
  MachineState machine = SampleMachine();
  LoadBasic(machine, MixedProgram(), MixedVariables());
  return machine;
}

Tape MixedTape() {
  // The code "game" runs past the end of memory: 65400 + 300 = 65700. A damaged block and an empty
  // one follow.
  return Tape()
      .Program("loader", MixedProgram(), MixedVariables(), 10)
      .Code("title", SampleScreen(2))
      .Code("game", Noise(300), 65400)
      .Block({.data = Noise(40), .damaged = true})
      .Block({});
}

std::vector<NamedFile> SmallCollection() {
  std::vector<NamedFile> files = EverySnapshotFile(MixedMachine());
  MachineState garbled;
  garbled.ram = Noise(garbled.ram.size());
  files.insert(files.end(), {{"PLAIN.TAP", MixedTape().Tap()},
                             {"LINKED.TAP", MixedTape().Warajevo()},
                             {"A long name.scr", SampleScreen(3)},
                             {"NOTES.TXT", LongText()},
                             {"TUNE.USR", Noise(100)},
                             {"GARBLED.SNA", SnaFile(garbled)},
                             {"HALF.Z80", FirstHalf(Z80File(garbled))},
                             {"HALF.TAP", FirstHalf(MixedTape().Tap())},
                             {"EMPTY.TAP", {}},
                             {"CROWD/LONELY/FLASH.SCR", Noise(SampleScreen().size())}});
  for (int number = 1; number <= kCrowd; ++number) {
    files.push_back({"CROWD/" + std::to_string(number) + ".SCR", SampleScreen(number)});
  }
  return files;
}

ConfigValues SmallCollectionConfig() {
  ConfigValues config;
  for (CallRecord& call : config.emulators) call.commandline = "EMULATOR %P %T %S %U1";
  config.ascii_files = {.extensions{".TXT"}, .call{"EDITOR %F"}};
  config.user_calls.extensions = {".USR"};
  return config;
}

void StockFiles(const Sandbox& sandbox, const std::vector<NamedFile>& files) {
  for (const NamedFile& file : files) {
    // A file that is there keeps its contents and its time, even if a program has changed it.
    if (sandbox.Exists(file.name)) continue;
    sandbox.WriteFile(file.name, file.bytes);
    std::filesystem::last_write_time(sandbox.Path(file.name),
                                     std::chrono::file_clock::from_sys(kFileDate));
  }
}

void WriteCatalogue(const Sandbox& sandbox, const std::vector<NamedFile>& files) {
  const std::unique_ptr<Dos> dos = sandbox.MakeDos();
  std::vector<CatalogueLine> lines = SampleCatalogue(static_cast<int>(files.size()));
  for (std::size_t index = 0; index < files.size(); ++index) {
    // The catalogue needs at least one line for each file, because both are read with the same
    // index.
    lines[index].file = IdentityOnDisk(*dos, files[index].name);
    // The lines with index 2, 5, 8 and so on name the wrong directory.
    lines[index].directory = index % 3 == 2 ? "D:\\CROWD" : "D:\\";
  }
  for (const NamedFile& table : CatalogueFiles(lines)) sandbox.WriteFile(table.name, table.bytes);
}

}  // namespace mor
