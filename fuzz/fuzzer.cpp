/*
 * Joins the fuzzers to libFuzzer. At the start it writes what Seeds() gives to a directory of
 * their own and puts that on the command line, and then it passes each input to Fuzz(). A broken
 * expectation aborts the process, which libFuzzer takes for a find.
 */
#include "fuzzer.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "framework/memory/byte_writer.h"
#include "support/test_disk.h"

namespace mor {

void Require(bool condition, std::string_view complaint) {
  if (condition) return;
  std::cerr << complaint << '\n';
  std::abort();
}

Bytes Patch(std::uint32_t offset, ByteView bytes) {
  return ByteWriter().Long(offset).Byte(bytes.size()).Append(bytes).Finish();
}

void ApplyPatch(ByteReader& in, Bytes& file) {
  // The size itself is a valid offset, at which a patch appends. The + 1 also keeps an empty file
  // from a division by zero.
  const std::size_t offset = in.Long() % (file.size() + 1);
  const std::size_t length = in.Byte();
  const ByteView bytes = in.Take(std::min(length, in.Remaining()));
  if (!in.Ok()) return;
  // In a file of 10 bytes, 4 bytes at offset 8 make it 12 long, while a length of 0 there cuts it
  // to 8. The length as stated decides, so a patch whose bytes have run out does not cut.
  file.resize(length == 0 ? offset : std::max(file.size(), offset + bytes.size()));
  std::ranges::copy(bytes, file.begin() + offset);
}

}  // namespace mor

// Adds a directory of seeds to the command line, unless that names files to be tried once more.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static std::vector<char*> arguments(*argv, *argv + *argc);
  const auto is_file = [](const char* name) { return std::filesystem::is_regular_file(name); };
  if (std::any_of(arguments.begin() + 1, arguments.end(), is_file)) return 0;

  static const mor::TestDisk seeds;
  static std::string directory = seeds.Path();
  int number = 0;
  for (const mor::Bytes& seed : mor::Seeds()) seeds.WriteFile(std::to_string(++number), seed);

  // libFuzzer goes on using these pointers after the return, so the arguments and the directory
  // are static. The closing null is not counted in argc.
  arguments.insert(arguments.end(), {directory.data(), nullptr});
  ++*argc;
  *argv = arguments.data();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  mor::Fuzz({data, size});
  return 0;
}
