/*
 * Compares reading and expanding .Z80 snapshots with plain reads of the same files. Both functions
 * go through fifty files, time each one by itself and give the mean, so that the expansion shows
 * as the difference between them.
 */
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>

#include "bench/benchmarks.h"
#include "spectrum/formats/z80_file.h"
#include "support/builders/snapshot_builder.h"

namespace mor {
namespace {

constexpr int kRepetitions = 30;
// One file read over and over would let the processor learn its runs by heart.
constexpr int kFiles = 50;

std::string FileName(int file) { return "GAME" + std::to_string(file) + ".Z80"; }

double ReadAndExpand(const TestDisk& disk) {
  Dos dos(disk.Process());
  // The directory is listed before the watch starts, so the samples hold the reading of the file
  // alone.
  dos.ListDirectory();
  const auto buffer = std::make_unique<LoadBuffer>();
  double seconds = 0;
  for (int file = 0; file < kFiles; ++file) {
    const std::string name = FileName(file);
    seconds += SecondsFor(
        [&] { Require(ReadZ80File(dos, name, *buffer) == Z80Result::kRead, "a sound snapshot"); });
  }
  // The buffer still holds the last file, which is compared with a machine made anew from its
  // number.
  const Bytes ram = SampleMachine(kFiles - 1).ram;
  Require(std::equal(ram.begin(), ram.end(), buffer->file_area.begin()), "the machine's RAM");
  return seconds / kFiles;
}

double ReadPlainly(const TestDisk& disk) {
  Bytes buffer(kFileAreaSize);
  double seconds = 0;
  for (int file = 0; file < kFiles; ++file) {
    const std::string path = disk.Path(FileName(file));
    seconds += SecondsFor([&] {
      const int descriptor = open(path.c_str(), O_RDONLY);
      // A failed open gives -1, for which read also returns -1, so a missing file fails here too.
      Require(read(descriptor, buffer.data(), buffer.size()) > 39'000, "a file of 40 KB");
      close(descriptor);
    });
  }
  return seconds / kFiles;
}

}  // namespace

void AddReadingBenchmarks(Report& report) {
  // The samples run after this function has returned, and their copies of the pointer keep the
  // disk alive until then.
  const auto disk = std::make_shared<TestDisk>();
  for (int file = 0; file < kFiles; ++file) {
    disk->WriteFile(FileName(file), Z80File(SampleMachine(file)));
  }

  const Figure ours = report.Time("ReadZ80", kRepetitions, [=] { return ReadAndExpand(*disk); });
  const Figure plain =
      report.Time("ReadZ80/floor", kRepetitions, [=] { return ReadPlainly(*disk); });
  // A plain read of 10 us gives a budget of 50 us, and one of 20 us gives 80 us. The plain figure
  // stands first in std::max, which returns its first argument when that is NaN, so the row is
  // left out if the plain read was not run.
  report.AddRow([=] {
    return Row{"Read and expand a .Z80 file of 40 KB", *ours, std::max(4 * *plain, 50e-6),
               Unit::kSeconds, "50 us, or 4 x a plain read: " + WithUnit(*plain, Unit::kSeconds)};
  });
}

}  // namespace mor
