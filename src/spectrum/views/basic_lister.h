#pragma once

#include <cstdint>
#include <optional>

#include "framework/desk/desk.h"
#include "spectrum/formats/basic_line.h"
#include "spectrum/formats/option_set.h"

namespace mor {

// What to list: the addresses from `start` up to `end` of a memory that begins at 16384.
struct ListingRange {
  ByteView memory;
  int start = 0;
  int end = 0;
};

// The colours that each line starts in: a snapshot's ATTR P if there is one, else the attribute.
struct BaseColours {
  std::optional<SpectrumRam> snapshot;
  std::uint8_t attribute = 0;
};

struct ListingStyle {
  std::optional<SpectrumRam> character_source;  // Without one, the built-in Spectrum font.
  std::optional<BaseColours> base_colours;      // Without them, the window's default colours.
};

BasicLineOptions ListingOptions(const OptionSet& set);

// Both list from the top of the window, page by page, until the range ends, an item is malformed
// or the user quits. A listing that reaches its end clears the rest of the window.
void ListBasicLines(Desk& desk, int window, const ListingRange& range,
                    const BasicLineOptions& options, const ListingStyle& style = {});
void ListVariables(Desk& desk, int window, const ListingRange& range, KeywordSet keywords,
                   const ListingStyle& style = {});

}  // namespace mor
