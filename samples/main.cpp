// Writes the sample collection into a directory.

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "samples/collection.h"

namespace {

// Writes the files one after another, making directories such as Tapes on the way; the first
// failure is thrown up to main, which reports it and leaves earlier files in place.
void WriteFile(const std::filesystem::path& path, mor::ByteView bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream file;
  file.exceptions(std::ios::failbit | std::ios::badbit);
  file.open(path, std::ios::binary);
  file << mor::AsText(bytes);
  // Closed here because a destructor would keep quiet about a last write that fails.
  file.close();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "Usage: make_samples DIRECTORY\n";
    return EXIT_FAILURE;
  }
  try {
    for (const auto& [name, bytes] : mor::SampleCollection()) {
      WriteFile(std::filesystem::path(argv[1]) / name, bytes);
    }
  } catch (const std::exception& error) {
    std::cerr << "Cannot write the samples to " << argv[1] << ": " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
