/*
 * Packs the active window and the column widths into a log of fixed size, and unpacks such a log
 * again.
 */
#include "apps/common/viewer_log.h"

#include <cstdint>

#include "framework/memory/byte_reader.h"
#include "framework/memory/byte_writer.h"

namespace mor {

Bytes EncodeViewerLog(const ViewerLog& log) {
  ByteWriter out;
  out.Byte(log.active_window);
  for (const std::int16_t width : log.widths) out.Word(width);
  return out.Finish();
}

std::optional<ViewerLog> DecodeViewerLog(ByteView bytes, int window_count) {
  if (bytes.size() != kViewerLogSize) return std::nullopt;
  ByteReader in(bytes);
  ViewerLog log{.active_window = in.Byte()};
  for (std::int16_t& width : log.widths) width = static_cast<std::int16_t>(in.Word());

  // One bad value rejects the whole log, so a caller gets either usable settings or none.
  const bool known_window = log.active_window >= 1 && log.active_window <= window_count;
  if (!known_window || !AreColumnWidthsSound(log.widths)) return std::nullopt;
  return log;
}

}  // namespace mor
