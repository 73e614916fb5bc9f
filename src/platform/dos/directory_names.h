#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dos/short_names.h"

namespace mor {

// Translates single names within host directories. A directory is read once, and again only when
// it has changed.
class DirectoryNames {
 public:
  // Reads a directory anew. Until the next listing its short names keep meaning the same host
  // names, whatever comes and goes on the host: the user acts on what the listing showed.
  const ShortNameTable& List(const std::string& directory);

  // The host name that a short name or a host name, in any case, stands for.
  std::optional<std::string> HostNameOf(const std::string& directory, std::string_view name) const;
  std::string ShortNameOf(const std::string& directory, std::string_view host_name) const;

 private:
  // Differs whenever the names in a directory do.
  struct Version {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::chrono::nanoseconds changed{0};

    bool operator==(const Version&) const = default;
  };

  struct Reading {
    std::optional<Version> version;
    std::shared_ptr<const ShortNameTable> table;
  };

  static std::optional<Version> SettledVersion(const std::string& directory);
  std::shared_ptr<const ShortNameTable> PresentTable(const std::string& directory) const;

  mutable std::map<std::string, Reading> readings_;
  std::string listed_directory_;
  std::shared_ptr<const ShortNameTable> listed_;
};

}  // namespace mor
