/*
 * Builds the sample files in memory, under the names they will have on disk. A title picks a
 * picture, the picture and an act make a machine or a tape, and a writer for the wanted layout
 * turns that into bytes; SCR files take the picture's screen alone.
 */
#include "samples/collection.h"

#include "framework/memory/byte_writer.h"
#include "samples/game.h"

namespace mor {
namespace {

Bytes ScrFile(const SamplePicture& picture) {
  return {picture.screen.begin(), picture.screen.end()};
}

// Emulators follow the chain until they meet a link that leads nowhere.
Bytes WarajevoFile(const Tape& tape) {
  // The four bytes at this offset are repeated behind the file and 0xFFFFFFFF follows them, so
  // eight bytes are added. last_block is a view into file, which therefore has to stay alive until
  // the view is appended.
  constexpr std::size_t kLastBlockField = 4;
  const Bytes file = tape.Warajevo();
  const ByteView last_block = ByteView(file).subspan(kLastBlockField, 4);
  return ByteWriter().Append(file).Append(last_block).Long(0xFFFFFFFF).Finish();
}

}  // namespace

std::vector<NamedFile> SampleCollection() {
  using enum Act;
  const auto picture = SamplePictureTitled;
  // The title must be one that SamplePictureTitled knows, letter for letter, or its exception ends
  // the whole collection. File names are free: CASTLE.TAP holds Owlkeep.
  const auto machine = [&](std::string_view title, Act act) {
    return GameMachine(picture(title), act);
  };
  const auto tape = [&](std::string_view title, Act act) { return GameTape(picture(title), act); };

  return {
      {"Ringfall (1984).z80", Z80File(machine("Ringfall", kCurves))},
      {"OWLKEEP.Z80", Z80File(machine("Owlkeep", kMaze), {.version = 1})},
      {"MUDDLE.Z80", Z80File(machine("Muddle", kMaze), {.version = 2})},
      {"Hairpin 128K.z80", Z80File(machine("Hairpin", kCatch), {.is_128k = true})},
      {"Tea Break (1985).sna", SnaFile(machine("Tea Break", kCatch))},
      {"FERRY.SP", SpFile(machine("Last Ferry", kCurves))},
      {"ORBS.SP", OldSpFile(machine("Orbs", kCurves))},
      {"ZSQUARED.SEM", SemFile(machine("Z Squared", kCurves))},
      {"TESTCARD.PRG", PrgFile(machine("Test Card", kMaze))},
      {"Sub Rosa (1986).tap", tape("Sub Rosa", kCatch).Tap()},
      {"CASTLE.TAP", WarajevoFile(tape("Owlkeep", kMaze))},
      {"BAUBLES.SCR", ScrFile(picture("Orbs"))},
      {"BOILING.SCR", ScrFile(picture("Tea Break"))},
      {"CHANNEL.SCR", ScrFile(picture("Test Card"))},
      {"DEEPSEA.SCR", ScrFile(picture("Sub Rosa"))},
      {"FRACTAL.SCR", ScrFile(picture("Z Squared"))},
      {"LANDING.SCR", ScrFile(picture("Ringfall"))},
      {"RALLY.SCR", ScrFile(picture("Hairpin"))},
      {"SUNSET.SCR", ScrFile(picture("Last Ferry"))},
      {"WARREN.SCR", ScrFile(picture("Muddle"))},
      {"Tapes/Hairpin (1987).tap", tape("Hairpin", kCatch).Tap()},
      {"Tapes/Muddle (1983).tap", tape("Muddle", kMaze).Tap()},
      {"Tapes/Orbs (1988).tap", tape("Orbs", kCurves).Tap()},
  };
}

}  // namespace mor
