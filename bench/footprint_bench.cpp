/*
 * Measures what the real programs cost the machine: the processor time of a viewer that waits, and
 * the peak memory of five programs at work. Each measurement starts a program on a display of its
 * own, sends it keys, and waits for text or a change on the screen or disk before it reads the
 * kernel's figures. The memory budgets rest on an empty SDL window, measured in the same way.
 */
#include <algorithm>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/benchmarks.h"
#include "end_to_end/support/x_display.h"
#include "framework/zx/spectrum_screen.h"

namespace mor {
namespace {

using namespace std::chrono_literals;

// Five seconds of waiting may take 0.05 seconds of processor time.
constexpr double kIdleBudget = 0.01;
// The sound device stays open for this long after the click that a program starts with.
constexpr auto kSpeakerLingers = 5s;
constexpr double kBytesBeyondWindow = 40e6;

// VmHWM is the largest resident size so far, so one reading at the end covers the whole run. If
// the process has ended, the line cannot be found, the number cannot be read, and Require throws.
double PeakBytes(const ChildProcess& process) {
  std::ifstream status("/proc/" + std::to_string(process.Id()) + "/status");
  for (std::string word; status >> word && word != "VmHWM:";) continue;
  double kibibytes = 0;
  Require(static_cast<bool>(status >> kibibytes), "a running program");
  return kibibytes * 1024;
}

// Of all its threads.
double ProcessorSeconds(const ChildProcess& process) {
  clockid_t clock{};
  timespec time{};
  Require(clock_getcpuclockid(process.Id(), &clock) == 0 && clock_gettime(clock, &time) == 0,
          "a running program");
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// One of the programs, waiting for its first key.
struct RealProgram {
  // The word "exit" on the screen shows that the program is ready; keys pressed earlier might be
  // lost.
  RealProgram(const TestDisk& disk, const std::string& name, std::vector<std::string> arguments)
      : process(display.Start(CommandFor(disk, name, std::move(arguments)))) {
    display.AwaitText("exit");
  }

  // The program asks its question only when it has dealt with all keys before.
  double PeakBytesWhenDone() const {
    display.Press({"Escape"});
    display.AwaitText("return to DOS (y/n)");
    return PeakBytes(process);
  }

  static Command CommandFor(const TestDisk& disk, const std::string& name,
                            std::vector<std::string> words) {
    // MOR_PROGRAM_DIRECTORY has to be a string literal, as it is joined to the "/" before the name
    // is added.
    words.insert(words.begin(), MOR_PROGRAM_DIRECTORY "/" + name);
    return {.words = words, .environment = disk.Process().environment, .directory = disk.Path()};
  }

  // The display has to come before the process, which is started on it. Members are destroyed in
  // reverse, so the process goes first.
  XDisplay display;
  ChildProcess process;
};

// The dearest wait is that before a picture which flashes all over.
double IdleShareOfCore() {
  constexpr Point kInPicture{500, 360};
  // The bitmap stays zero, so the cells show plain paper. A flash swaps ink and paper, and any
  // pixel of the picture turns from cyan to red or back.
  Bytes flashing(kScreenSize);
  std::fill(flashing.begin() + kBitmapSize, flashing.end(),
            EncodeAttribute({.ink = Colour::kRed, .paper = Colour::kCyan, .flash = true}));
  const TestDisk disk;
  disk.WriteFile("FLASH.SCR", flashing);
  const RealProgram viewer(disk, "morview", {"/F=FLASH.SCR"});
  viewer.display.Press({"Return"});
  // Three changes in a row prove that the picture really flashes; a still one would make the wait
  // look cheap.
  for (int change = 0; change < 3; ++change) {
    const Rgb before = viewer.display.Capture().At(kInPicture);
    const auto changed = [&](const Screenshot& shot) { return shot.At(kInPicture) != before; };
    Require(viewer.display.WaitForScreen(changed), "a flashing picture");
  }

  std::this_thread::sleep_for(kSpeakerLingers);
  const double start = ProcessorSeconds(viewer.process);
  // The sleep may last longer than asked, so the share is taken of the measured time and not of
  // five seconds.
  const double seconds = SecondsFor([] { std::this_thread::sleep_for(5s); });
  return (ProcessorSeconds(viewer.process) - start) / seconds;
}

double EmptyWindowPeak() {
  const XDisplay display;
  const ChildProcess window = display.Start({.words = {MOR_EMPTY_WINDOW}});
  // The program prints its line after it has drawn the window, so the window's memory is already
  // in the peak.
  Require(WaitUntil([&] { return !window.Output().empty(); }), "an empty window");
  return PeakBytes(window);
}

double ViewerPeak(const Collection& collection) {
  const RealProgram viewer(collection.disk, "morview", collection.Process().arguments);
  // Down leaves the ".." at the top of the list for file 0, whose record is the last of the table.
  viewer.display.Press({"ctrl+s", "Down", "Return"});
  viewer.display.AwaitText(collection.PrognameMark(collection.RecordNumberOf(0)));
  return viewer.PeakBytesWhenDone();
}

double ThumbnailsPeak(const Collection& collection) {
  const RealProgram thumbs(collection.disk, "morthumb", collection.Process().arguments);
  // Twenty pages are turned before the jump to the end. The last file's caption then shows that
  // the program has caught up with the keys.
  thumbs.display.Press(std::vector<std::string>(20, "Next"));
  thumbs.display.Press({"End"});
  const int last_file = static_cast<int>(collection.files.size()) - 1;
  thumbs.display.AwaitText(collection.PrognameMark(collection.RecordNumberOf(last_file)));
  return thumbs.PeakBytesWhenDone();
}

// Sorts by Progname, which has the most link names, and by Remark, which has the longest texts.
double IndexPeak(const Collection& collection) {
  const RealProgram index(collection.disk, "morindex", {});
  for (int sort = 0; sort < 2; ++sort) {
    // The sort is known to be done by the change in the table, so each of the two has to leave the
    // records in a new order.
    const Bytes before = collection.disk.ReadFile("DATABASE.TBL");
    index.display.Press({"Right", "Right", "F8", "y"});
    Require(WaitUntil([&] { return collection.disk.ReadFile("DATABASE.TBL") != before; }),
            "a sorted table");
  }
  return index.PeakBytesWhenDone();
}

double SetupPeak(const Collection& collection) {
  const RealProgram setup(collection.disk, "morsetup", {});
  setup.display.Press(std::vector<std::string>(10, "Next"));
  return setup.PeakBytesWhenDone();
}

double LauncherPeak(const Collection& collection) {
  // The temporary program lives until the end of the full expression, and so is still running when
  // its peak is read.
  return RealProgram(collection.disk, "morshell", collection.Process().arguments)
      .PeakBytesWhenDone();
}

struct Workload {
  std::string program;
  std::string work;
  double (*peak_bytes)(const Collection&);
};

void AddPeak(Report& report, const Collection& collection, Figure floor, const Workload& workload) {
  // The collection is held by reference and has to outlive the run of the benchmarks. The workload
  // is copied, since the caller's list is gone by then.
  const Figure peak = report.Gauge("Memory/" + workload.program, [&collection, workload] {
    collection.Restore();
    const double bytes = workload.peak_bytes(collection);
    collection.Restore();
    return bytes;
  });
  // The figures are read when the row is made, after the benchmarks have run. A floor of 30 MB
  // would give a budget of 70 MB.
  report.AddRow([=] {
    return Row{"Peak memory of " + workload.program + ": " + workload.work, *peak,
               *floor + kBytesBeyondWindow, Unit::kBytes,
               "40 MB + an empty SDL window: " + WithUnit(*floor, Unit::kBytes)};
  });
}

}  // namespace

void AddFootprintBenchmarks(Report& report, const Collections& collections) {
  const Figure idle = report.Gauge("Idle", IdleShareOfCore);
  report.AddRow([=] {
    return Row{"Wait for a key while a picture flashes, share of a core", *idle, kIdleBudget,
               Unit::kShare};
  });

  const Figure floor = report.Gauge("Memory/floor", EmptyWindowPeak);
  const std::vector<Workload> workloads{
      {"MORVIEW", "20,000 files, Ctrl-S, Enter", ViewerPeak},
      {"MORTHUMB", "20,000 files, turning pages", ThumbnailsPeak},
      {"MORINDEX", "sorting 50,000 records", IndexPeak},
      {"MORSETUP", "turning pages", SetupPeak},
      {"MORSHELL", "running MORVIEW", LauncherPeak},
  };
  for (const Workload& workload : workloads) AddPeak(report, collections.large, floor, workload);
}

}  // namespace mor
