#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/path_resolver.h"

namespace mor {

// On the way in: what follows "=" in each argument becomes a DOS path, which survives being
// upper-cased, joined by blanks and converted again. "/D=" names a directory, from which the other
// values start; of those a bare name stays a bare name, and a closing separator stays too.
std::vector<std::string> DosParameters(const std::vector<std::string>& arguments,
                                       const DriveLocation& start, const PathResolver& paths);

// Splits at blanks; double quotes group and are dropped.
std::vector<std::string> SplitParameterText(std::string_view text);

// On the way out: DOS paths, and short names of files in the current directory, become absolute
// host paths, whether they stand alone or are glued to an option.
std::string HostArgument(std::string_view parameter, const PathResolver& paths);

}  // namespace mor
