#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace mor {

// Only a to z change.
std::string DosUpperCase(std::string_view text);

// Whether a name is a valid 8.3 name, in any case.
bool IsDosName(std::string_view name);
// Whether it is a valid 8.3 name in upper case. A host name like that is always its own short name.
bool IsShortName(std::string_view name);
// The 8.3 name under which a file that does not exist yet is made.
std::string CutToShortName(std::string_view name);

// The short name of a host name that collides with no other: a valid 8.3 name in upper case, and
// "MANI~K3F.TAP" for "Manic Miner (1983).tap". Catalogues store it, so it must never change.
std::string PreferredShortName(std::string_view host_name);

// The short names of all that one host directory holds. Of host names that prefer the same one, a
// valid 8.3 name gets it before others, and then the first in byte order; the rest are hashed anew.
class ShortNameTable {
 public:
  explicit ShortNameTable(std::vector<std::string> host_names);

  // From short name to host name.
  const std::unordered_map<std::string, std::string>& Names() const { return names_; }

  // Takes a short name or a whole host name, in any case.
  std::optional<std::string> HostNameOf(std::string_view name) const;
  std::optional<std::string> ShortNameOf(std::string_view host_name) const;

 private:
  std::unordered_map<std::string, std::string> names_;
};

}  // namespace mor
