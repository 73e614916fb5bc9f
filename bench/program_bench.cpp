/*
 * Runs the viewer, the index and the thumbnail program inside this process, with scripted keys and
 * a display that draws nothing. A benchmark first lays out its whole script of keys, timed keys
 * and checks, and then calls Run, which plays it to the program's main function and gives the mean
 * of the timed parts. Checks stand after the stopwatch has been read, so they cost nothing. Two of
 * the benchmarks race a shell command over the same files.
 */
#include <cstdlib>
#include <string>

#include "apps/dbmanager/index_application.h"
#include "apps/thumbnails/thumb_application.h"
#include "apps/viewer/viewer_application.h"
#include "bench/benchmarks.h"
#include "framework/zx/screen_drawing.h"
#include "support/screen_reader.h"
#include "support/scripted_devices.h"

namespace mor {
namespace {

using namespace std::chrono_literals;

constexpr int kRepetitions = 10;
// Quick keys are timed several times in a row, each with new work to do.
constexpr int kKeysInARow = 10;

// Where the programs show their windows, in cells counted from 1. The checks look for text inside
// these, so they have to follow the layout of the windows.
constexpr CellRect kFilesArea{2, 4, 42, 21};
constexpr CellRect kViewerDatabaseArea{2, 36, 42, 11};
constexpr CellRect kIndexDatabaseArea{2, 3, 78, 25};
constexpr CellRect kThumbnailsArea{1, 4, 80, 56};

// Only notes where the picture is.
struct IdleDisplay : Display {
  std::optional<GraphicsError> Open(const std::string& /*title*/) override { return std::nullopt; }
  void Close() override {}
  Point MaxCoordinates() const override { return {kWholeScreen.right, kWholeScreen.bottom}; }
  // Keeps a pointer and no copy, so a check sees the picture as it is when the check runs.
  void Present(const Graphics& graphics) override { screen = &graphics; }

  const Graphics* screen = nullptr;
};

// A program, and a user with a stopwatch.
class TimedRun {
 public:
  void Play(const Script& script) { devices_.Play(script); }
  // Counts the time from the program's start to its first wait for a key.
  void TimeStart() { Play({Stop()}); }
  // Counts the time from the key to the wait for the next one.
  void TimeKey(Key key) {
    // The three steps follow one another in the script: restart the watch, hand over the key, and
    // stop when the program asks for the next step.
    Play({[this] { stopwatch_.Restart(); }, key, Stop()});
  }
  void Expect(const std::string& text, const CellRect& area) {
    // The step runs much later, inside Run, so the text and the area are copied into it.
    Play({[=, this] {
      Require(ScreenPage(Screen(), area).find(text) != std::string::npos, text + " on the screen");
    }});
  }

  // Plays all that to the program, and gives the mean of the counted times.
  double Run(int (*main)(Dos&, const Devices&), const Collection& collection) {
    collection.Restore();
    // These keys end the program and have to be the last in the script, so nothing may be added
    // once Run is called.
    Play({Key::kEsc, 'y'});
    const Devices scripted = devices_.Get();
    // Started before Dos is made, so that TimeStart counts that too.
    stopwatch_.Restart();
    Dos dos(collection.Process());
    const int exit_code = main(dos, {display_, scripted.keyboard, scripted.mouse, scripted.speaker,
                                     scripted.clock, scripted.memory, scripted.console});
    Require(exit_code == 0 && devices_.ScriptFinished(), "no error:\n" + devices_.console_text);
    // Needs at least one timed step, or there is nothing to divide by.
    return seconds_ / stops_;
  }

  // Valid once the program has presented its first picture; until then the pointer is null.
  const Graphics& Screen() const { return *display_.screen; }

 private:
  Step Stop() {
    return [this] {
      seconds_ += stopwatch_.Seconds();
      ++stops_;
    };
  }

  ScriptedDevices devices_;
  IdleDisplay display_;
  Stopwatch stopwatch_;
  double seconds_ = 0;
  int stops_ = 0;
};

// In the C locale, in which such commands are at their fastest.
double RunAmongFiles(const Collection& collection, const std::string& command) {
  const std::string directory = collection.disk.Path(Collection::kDirectory);
  // The shell's own start counts as part of the command's time, and exec spares it a second
  // process. The path stands in single quotes and may not contain one.
  const std::string line = "cd '" + directory + "' && LC_ALL=C exec " + command + " >/dev/null";
  return SecondsFor([&] { Require(std::system(line.c_str()) == 0, command + " to work"); });
}

double StartViewer(const Collection& collection) {
  TimedRun viewer;
  viewer.TimeStart();
  viewer.Expect(collection.files.front().name, kFilesArea);
  // The jump to the end comes after the timed part. It shows that the list is complete and not
  // just its first page.
  viewer.Play({Key::kEnd});
  viewer.Expect(collection.files.back().name, kFilesArea);
  return viewer.Run(ViewerMain, collection);
}

// A file turns bright only when its checksum is that of a record.
double ChecksumAllFiles(const Collection& collection) {
  TimedRun viewer;
  const auto paper = [&] { return ScreenColours(viewer.Screen(), kFilesArea.At({1, 1})).paper; };
  PcColour unknown{};
  // The colour is noted after the jump to the end, because the same cell has to be compared before
  // and after Ctrl-S.
  viewer.Play({Key::kEnd, [&] { unknown = paper(); }});
  viewer.TimeKey(Ctrl('S'));
  viewer.Play({[&] { Require(paper() != unknown, "the last files to be known"); }});
  return viewer.Run(ViewerMain, collection);
}

double TurnDatabasePages(const Collection& collection) {
  // Of the 25 rows, 23 hold records, so the first page down has to show record 24 and the tenth
  // record 231.
  constexpr int kRecordsPerPage = kIndexDatabaseArea.height - 2;
  TimedRun index;
  for (int page = 1; page <= kKeysInARow; ++page) {
    index.TimeKey(Key::kPageDown);
    index.Expect(collection.PrognameMark(1 + page * kRecordsPerPage), kIndexDatabaseArea);
  }
  return index.Run(IndexMain, collection);
}

double OpenSnapshots(const Collection& collection) {
  TimedRun viewer;
  for (int file = 0; file < kKeysInARow; ++file) {
    viewer.Play({Key::kDown});
    viewer.TimeKey(Key::kEnter);
    viewer.Expect(collection.PrognameMark(collection.RecordNumberOf(file)), kViewerDatabaseArea);
    // Goes back to the files, so that the next Down moves on to the next one. The files 0 to 9
    // have the records 10,000 to 9,991.
    viewer.Play({Alt('F')});
  }
  return viewer.Run(ViewerMain, collection);
}

// Five columns of four cells, each a picture above two lines of caption.
void ExpectThumbnail(TimedRun& thumbs, int cell, const Collection& collection, int file) {
  const int record = collection.RecordNumberOf(file);
  // Cells run down the columns: cell 5 is the second in the second column, with its corner at {17,
  // 15} of the area.
  const Cell corner = kThumbnailsArea.At({1 + cell / 4 * 16, 1 + cell % 4 * 14});
  thumbs.Expect(collection.PrognameMark(record), {corner.column, corner.row + 12, 16, 2});
  thumbs.Play({[&thumbs, &collection, record, corner] {
    Graphics expected;
    DrawScreenScaled(expected, SpectrumScreen(collection.Picture(record)), CornerOf(corner));
    // Leaves out the outer ring of cells and compares the 14 by 10 cells within it.
    const Rect inside = PixelsOf(CellRect{corner.column, corner.row, 16, 12}.Grown(-1));
    Require(thumbs.Screen().GetImage(inside).pixels == expected.GetImage(inside).pixels,
            "the record's picture");
  }});
}

double TurnThumbnailPages(const Collection& collection) {
  constexpr int kCells = 20;
  TimedRun thumbs;
  thumbs.Play({Key::kRight, Key::kRight, Key::kRight, Key::kRight});  // Now a page turns whole.
  for (int page = 1; page <= kKeysInARow; ++page) {
    thumbs.TimeKey(Key::kPageDown);
    for (int cell = 0; cell < kCells; ++cell) {
      // Place 0 of the list is "..", so cell 0 of page 1, at place 20, shows file 19. The last
      // page ends with file 218.
      ExpectThumbnail(thumbs, cell, collection, page * kCells + cell - 1);  // After "..".
    }
  }
  return thumbs.Run(ThumbMain, collection);
}

struct Race {
  std::string name;
  std::string work;
  double (*ours)(const Collection&);
  std::string command;
  int allowed_factor;
};

// Times our program and the command under separate names. The race is copied into the samples, as
// the caller's temporary is gone when they run.
void AddRace(Report& report, const Collection& collection, const Race& race) {
  const Figure ours =
      report.Time(race.name, kRepetitions, [&, race] { return race.ours(collection); });
  const Figure floor = report.Time(race.name + "/floor", kRepetitions,
                                   [&, race] { return RunAmongFiles(collection, race.command); });
  // Both figures come from the same run on the same machine, so the budget moves with its speed:
  // if ls takes 40 ms, the viewer may take 80 ms.
  report.AddRow([=] {
    return Row{race.work, *ours, race.allowed_factor * *floor, Unit::kSeconds,
               std::to_string(race.allowed_factor) + " x " + race.command + ": " +
                   WithUnit(*floor, Unit::kSeconds)};
  });
}

}  // namespace

void AddProgramBenchmarks(Report& report, const Collections& collections) {
  const Collection& medium = collections.medium;
  const Collection& large = collections.large;
  AddRace(report, large,
          {"Scan", "Start, scan, sort and show 20,000 long-named files", StartViewer, "ls -l", 2});
  AddRace(report, medium,
          {"Checksum", "Ctrl-S: checksum 2,000 files of 40 KB", ChecksumAllFiles, "md5sum *", 1});
  report.AddRow("A DATABASE page with all its link names",
                report.Time("DatabasePage", kRepetitions, [&] { return TurnDatabasePages(large); }),
                2ms);
  report.AddRow("Enter on a snapshot, 10,000 records",
                report.Time("Enter", kRepetitions, [&] { return OpenSnapshots(medium); }), 5ms);
  report.AddRow("A page of twenty new thumbnails, 10,000 records",
                report.Time("Thumbnails", kRepetitions, [&] { return TurnThumbnailPages(medium); }),
                16ms);
}

}  // namespace mor
