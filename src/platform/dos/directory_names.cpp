#include "platform/dos/directory_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstddef>
#include <vector>

#include "platform/dos/host_path.h"

namespace mor {
namespace {

constexpr std::size_t kMaxReadings = 256;

// How long two changes can share one time stamp: a tick of the kernel's clock, or two seconds on
// file systems that keep no fractions.
constexpr std::chrono::milliseconds kFineStampStep{20};
constexpr std::chrono::milliseconds kCoarseStampStep{2020};

std::vector<std::string> ReadHostNames(const std::string& directory) {
  std::vector<std::string> names;
  const std::unique_ptr<DIR, int (*)(DIR*)> stream(opendir(directory.c_str()), closedir);
  if (!stream) return names;
  while (const dirent* entry = readdir(stream.get())) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  return names;
}

std::string LowerCased(std::string_view name) {
  std::string lower(name);
  for (char& character : lower) {
    if (character >= 'A' && character <= 'Z') character += 'a' - 'A';
  }
  return lower;
}

}  // namespace

const ShortNameTable& DirectoryNames::List(const std::string& directory) {
  readings_.erase(directory);
  listed_ = PresentTable(directory);
  listed_directory_ = directory;
  return *listed_;
}

std::optional<std::string> DirectoryNames::HostNameOf(const std::string& directory,
                                                      std::string_view name) const {
  if (directory == listed_directory_ && IsShortName(name)) {
    if (auto listed = listed_->HostNameOf(name)) return listed;
  }
  if (IsHostEntry(HostChild(directory, name))) return std::string(name);
  if (auto present = PresentTable(directory)->HostNameOf(name)) return present;

  // A directory that may be passed but not read, as /home often is, leaves only a guess.
  const std::string guess = LowerCased(name);
  return IsHostEntry(HostChild(directory, guess)) ? std::optional(guess) : std::nullopt;
}

std::string DirectoryNames::ShortNameOf(const std::string& directory,
                                        std::string_view host_name) const {
  if (IsShortName(host_name)) return std::string(host_name);
  if (directory == listed_directory_) {
    if (auto listed = listed_->ShortNameOf(host_name)) return *listed;
  }
  const auto table = PresentTable(directory);
  if (auto present = table->ShortNameOf(host_name)) return *present;

  // A file system that ignores case has accepted a spelling other than the one it lists.
  const std::string spelling = table->HostNameOf(host_name).value_or(std::string(host_name));
  return table->ShortNameOf(spelling).value_or(PreferredShortName(spelling));
}

// Nothing while the last change is so recent that the next could get the same stamp.
std::optional<DirectoryNames::Version> DirectoryNames::SettledVersion(
    const std::string& directory) {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  struct stat status {};
  if (stat(directory.c_str(), &status) != 0) return std::nullopt;

  const std::chrono::nanoseconds fraction(status.st_ctim.tv_nsec);
  const auto changed = std::chrono::seconds(status.st_ctim.tv_sec) + fraction;
  const auto step = fraction.count() == 0 ? kCoarseStampStep : kFineStampStep;
  if (std::chrono::abs(now - changed) < step) return std::nullopt;
  return Version{.device = status.st_dev, .inode = status.st_ino, .changed = changed};
}

std::shared_ptr<const ShortNameTable> DirectoryNames::PresentTable(
    const std::string& directory) const {
  if (readings_.size() >= kMaxReadings) readings_.clear();
  Reading& reading = readings_[directory];
  const std::optional<Version> version = SettledVersion(directory);
  if (!version || version != reading.version) {
    reading = {version, std::make_shared<const ShortNameTable>(ReadHostNames(directory))};
  }
  return reading.table;
}

}  // namespace mor
