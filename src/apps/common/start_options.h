#pragma once

#include <optional>
#include <span>
#include <string>

namespace mor {

// Where MORVIEW and MORTHUMB start.
struct StartOptions {
  std::string directory;  // Empty to stay in the current one.
  std::string file;       // For the cursor. With a backslash behind it, it names a subdirectory.

  bool operator==(const StartOptions&) const = default;
};

// Lets "/D=" and "/F=" override `options`. A path behind "/F=" names the directory as well.
// Nothing when there is any other parameter.
std::optional<StartOptions> ParseStartOptions(std::span<const std::string> parameters,
                                              StartOptions options);

}  // namespace mor
