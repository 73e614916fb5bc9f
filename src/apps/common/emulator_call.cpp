/*
 * Picks the configuration's call record for a file by its type and pairs it with the call type of
 * that section.
 */
#include "apps/common/emulator_call.h"

#include "framework/files/file_names.h"
#include "framework/profile/master_dialog.h"

namespace mor {
namespace {

// User calls are found by the extension of the file name. The number found counts from 1: number 3
// reads calls.at(2) and gets the type kFirstUserCall + 2.
std::optional<EmulatorCall> UserCallFor(const ConfigValues& config, const std::string& name) {
  const std::optional<int> number = FindUserCallExtension(config, SplitFileName(name).extension);
  if (!number) return std::nullopt;
  const int index = *number - 1;
  return EmulatorCall{config.user_calls.calls.at(index),
                      static_cast<std::uint16_t>(kFirstUserCall + index)};
}

}  // namespace

std::optional<EmulatorCall> EmulatorCallFor(const ConfigValues& config, const FileIdentity& file) {
  const auto emulator = [&](Emulator section, CallType calltype) {
    return EmulatorCall{config.emulators[section], calltype};
  };
  switch (file.kind.type) {
    case FileType::kZ80: return emulator(Emulator::kBrekka, kBrekkaCall);
    case FileType::kSp: return emulator(Emulator::kRavisco, kRaviscoCall);
    case FileType::kOldSp: return emulator(Emulator::kUstarro, kUstarroCall);
    case FileType::kSna: return emulator(Emulator::kVandrup, kVandrupCall);
    case FileType::kSem: return emulator(Emulator::kKellrot, kKellrotCall);
    case FileType::kPrg: return emulator(Emulator::kDorran, kDorranCall);
    case FileType::kTape:
      // The type alone does not settle tapes: a layout other than kWarajevo goes to the
      // kBrekkaTapes section.
      return file.kind.tape_layout == TapeLayout::kWarajevo
                 ? emulator(Emulator::kWarajevoTapes, kWarajevoTapeCall)
                 : emulator(Emulator::kBrekkaTapes, kBrekkaTapeCall);
    case FileType::kUser: return UserCallFor(config, file.name);
    case FileType::kAscii: return EmulatorCall{config.ascii_files.call, kAsciiFileCall};
    default: return std::nullopt;
  }
}

}  // namespace mor
