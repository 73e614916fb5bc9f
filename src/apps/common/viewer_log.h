#pragma once

#include <cstddef>
#include <optional>

#include "catalogue/tables/columns.h"
#include "platform/dos/bytes.h"

namespace mor {

// MORVIEW.LOG and MORINDEX.LOG.
struct ViewerLog {
  int active_window = 1;
  ColumnWidths widths = kDefaultColumnWidths;
};
inline constexpr std::size_t kViewerLogSize = 37;

Bytes EncodeViewerLog(const ViewerLog& log);
// Nothing for a damaged one. The program's windows are numbered 1 to `window_count`.
std::optional<ViewerLog> DecodeViewerLog(ByteView bytes, int window_count);

}  // namespace mor
