#include "framework/files/table_files.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace mor {
namespace {

constexpr std::size_t kBitmapBytes = 6144;
constexpr std::size_t kScreenBytes = 6912;

}  // namespace

std::string BuildTempScreenPath(const Dos& dos, std::string_view directory) {
  return ".;" + (directory.empty() ? dos.CurrentDirectory() : std::string(directory));
}

std::optional<Bytes> LoadTempScreen(const Dos& dos, std::string_view file_name,
                                    std::string_view search_path) {
  const std::optional<std::string> found = dos.SearchFile(file_name, search_path);
  if (!found) return std::nullopt;
  std::optional<Bytes> screen = dos.ReadFile(*found, kScreenBytes);
  if (!screen || screen->size() != kScreenBytes) return std::nullopt;
  return screen;
}

Bytes BlankScreen() {
  constexpr std::uint8_t kStripes = 0xAA;
  constexpr std::uint8_t kBlackOnWhite = 0x38;
  Bytes screen(kScreenBytes, kBlackOnWhite);
  std::fill_n(screen.begin(), kBitmapBytes, kStripes);
  return screen;
}

bool ProbeWriteAccess(const Dos& dos, std::string_view file_name) {
  std::optional<DosFile> file = dos.Open(file_name, OpenMode::kUpdate);
  if (!file) return !dos.Open(file_name);
  std::array<std::uint8_t, 1> first_byte{};
  return !file->ReadAllAt(0, first_byte) || file->WriteAt(0, first_byte);
}

}  // namespace mor
