#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "framework/zx/spectrum_ram.h"
#include "framework/zx/spectrum_screen.h"
#include "platform/dos/dos.h"
#include "spectrum/formats/file_entry.h"
#include "spectrum/formats/load_buffer.h"
#include "spectrum/formats/registers.h"

namespace mor {

// Each reader adds its extension to a name that has none, and puts the file at the start of the
// file area.
bool ReadSpFile(const Dos& dos, std::string_view name, LoadBuffer& buffer);
bool ReadOldSpFile(const Dos& dos, std::string_view name, LoadBuffer& buffer);
bool ReadSemFile(const Dos& dos, std::string_view name, LoadBuffer& buffer);
// These two formats keep registers on the stack. The readers pop them to the end of the file.
bool ReadSnaFile(const Dos& dos, std::string_view name, LoadBuffer& buffer);
bool ReadPrgFile(const Dos& dos, std::string_view name, LoadBuffer& buffer);

enum class ScrResult { kRead = 0, kUnreadable = 1, kWrongSize = 2 };
ScrResult ReadScrFile(const Dos& dos, std::string_view name, LoadBuffer& buffer);

// Tells FileType::kSp from FileType::kOldSp.
bool IsSpFileSize(std::int32_t size);

// A machine state, whatever format it came in.
struct Snapshot {
  SpectrumRam ram;  // Lies in the load buffer.
  Registers registers;
  std::optional<int> interrupt_mode;  // Not every format stores these two.
  std::optional<int> stored_border;
  Colour border;  // The one to draw around the picture.
};

// Nothing when the type is not that of a snapshot, or when its reader refuses the file.
std::optional<Snapshot> ReadSnapshot(const Dos& dos, FileType type, std::string_view name,
                                     LoadBuffer& buffer);

}  // namespace mor
