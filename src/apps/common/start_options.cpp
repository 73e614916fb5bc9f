/*
 * Turns the command line into a start directory and a name for the cursor.
 */
#include "apps/common/start_options.h"

#include "framework/text/strings.h"
#include "framework/text/tokens.h"

namespace mor {

std::optional<StartOptions> ParseStartOptions(std::span<const std::string> parameters,
                                              StartOptions options) {
  for (std::string parameter : parameters) {
    MakeUpper(parameter);
    if (TakeText(parameter, "/D=", LetterCase::kExact)) {
      options.directory = parameter;
    } else if (TakeText(parameter, "/F=", LetterCase::kExact)) {
      options.file = parameter;
    } else {
      return std::nullopt;
    }
  }

  const std::size_t name_end = options.file.find_last_not_of('\\');
  const std::size_t separator = options.file.rfind('\\', name_end);
  if (separator != std::string::npos) {
    // The first backslash is kept: C:\X.Z80 gives C:\, as C: alone would mean the drive's current
    // directory.
    const bool at_root = separator == options.file.find('\\');
    options.directory = options.file.substr(0, separator + (at_root ? 1 : 0));
    options.file.erase(0, separator + 1);
  }
  return options;
}

}  // namespace mor
