/*
 * Lists the current directory and the drives as file entries, and sorts such a list. Each entry
 * found goes through Identify, which gives directories a special size and files a kind, and drops
 * files of no known kind; the drives follow with a special size of their own. Sorting reads these
 * sizes back to tell the groups apart, so they must stay distinct from each other and from real
 * file sizes.
 */
#include "catalogue/tables/directory_scan.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "framework/files/file_names.h"
#include "framework/text/strings.h"
#include "spectrum/formats/snapshot.h"
#include "spectrum/formats/tape.h"

namespace mor {
namespace {

FileType TypeOf(const DirectoryEntry& file, const ConfigValues& config) {
  const FileNameParts parts = SplitFileName(file.name);
  const std::string_view extension = parts.extension;
  if (extension == ".Z80") return FileType::kZ80;
  // Two formats share this extension, and the file size decides between them.
  if (extension == ".SP") return IsSpFileSize(file.size) ? FileType::kSp : FileType::kOldSp;
  if (extension == ".SNA") return FileType::kSna;
  if (extension == ".SEM") return FileType::kSem;
  if (extension == ".SCR") return FileType::kScreen;
  if (extension == ".PRG") return FileType::kPrg;
  if (extension == ".TAP") return FileType::kTape;
  // Only extensions not matched above get here, so the configuration cannot give .TAP another
  // type. An extension set up both as a user call and as ASCII counts as a user call.
  if (FindUserCallExtension(config, extension)) return FileType::kUser;
  return IsAsciiExtension(config, extension) ? FileType::kAscii : FileType::kNone;
}

// Nothing for a file that is not to be listed.
std::optional<FileIdentity> Identify(const DirectoryEntry& found, const Dos& dos,
                                     const ConfigValues& config) {
  FileIdentity identity{.name = found.name, .size = found.size, .time = found.time};
  if (found.is_directory) {
    identity.size = found.name == ".." ? kParentDirectorySize : kSubdirectorySize;
    return identity;
  }

  const FileType type = TypeOf(found, config);
  if (type == FileType::kNone) return std::nullopt;
  bool warajevo = config.tapefile_info.warajevo_format;
  if (type == FileType::kTape && config.tapefile_info.test_warajevo) {
    // The tape itself is examined only when the configuration asks for it. If that gives no
    // answer, the configured format stands.
    warajevo = IsWarajevoTape(dos, found.name).value_or(warajevo);
  }
  identity.kind = {type, warajevo ? TapeLayout::kWarajevo : TapeLayout::kLengthPrefixed};
  return identity;
}

// The first character ranks the four groups.
std::string SortKey(const FileIdentity& identity, bool by_extensions) {
  // The special sizes serve as marks here, not as lengths.
  switch (identity.size) {
    case kParentDirectorySize: return '\1' + identity.name;
    case kSubdirectorySize: return '\3' + identity.name;
    case kDriveSize: return '\4' + identity.name;
    default: break;
  }
  const FileNameParts parts = SplitFileName(identity.name);
  const std::string base = LeftInField(parts.base, kMaxBase);
  const std::string extension = LeftInField(parts.extension, kMaxDottedExtension);
  // By extensions, B.SP comes before A.Z80, because .SP is compared with .Z80 first; by names,
  // A.Z80 comes first.
  return '\2' + (by_extensions ? extension + base : base + extension);
}

}  // namespace

FileEntries ScanDirectory(Dos& dos, const ConfigValues& config) {
  FileEntries entries;
  const auto add = [&](FileIdentity identity) {
    entries.push_back(std::make_shared<FileEntry>(FileEntry{.identity = std::move(identity)}));
  };
  for (const DirectoryEntry& found : dos.ListDirectory()) {
    if (auto identity = Identify(found, dos, config)) add(std::move(*identity));
  }
  // A drive is named by its letter and a colon, such as "C:".
  for (const char letter : FindDriveLetters(dos)) add({.name{letter, ':'}, .size = kDriveSize});
  return entries;
}

void SortFileEntries(FileEntries& entries, bool by_extensions) {
  struct KeyedEntry {
    std::string key;
    std::shared_ptr<FileEntry> entry;
  };
  // Each key is built once here rather than at every comparison. The list also holds a share of
  // every entry, so none is lost while the original list is overwritten below.
  std::vector<KeyedEntry> keyed;
  keyed.reserve(entries.size());
  for (const auto& entry : entries) {
    keyed.push_back({SortKey(entry->identity, by_extensions), entry});
  }
  // The sort is not stable: entries with equal keys may come out in either order.
  std::ranges::sort(keyed, {}, &KeyedEntry::key);
  std::ranges::transform(keyed, entries.begin(), &KeyedEntry::entry);
}

}  // namespace mor
