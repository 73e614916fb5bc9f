/*
 * Produces one full Spectrum screen as raw bytes, read from a file on a search path or generated
 * in memory.
 */
#include "catalogue/tables/link_picture.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "framework/zx/spectrum_screen.h"

namespace mor {

std::optional<Bytes> LoadTempScreen(const Dos& dos, std::string_view file_name,
                                    std::string_view search_path) {
  const std::optional<std::string> found = dos.SearchFile(file_name, search_path);
  if (!found) return std::nullopt;
  std::optional<Bytes> screen = dos.ReadFile(*found, kScreenSize);
  if (!screen || screen->size() != kScreenSize) return std::nullopt;
  return screen;
}

Bytes BlankScreen() {
  constexpr std::uint8_t kStripes = 0xAA;
  Bytes screen(kScreenSize, kBlackOnWhite);
  // 0xAA is 10101010, so the pixels alternate; the bytes behind the bitmap keep the black-on-white
  // fill.
  std::fill_n(screen.begin(), kBitmapSize, kStripes);
  return screen;
}

}  // namespace mor
