#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/profile/profile_descriptor.h"
#include "framework/profile/profile_syntax.h"

// Single values as a profile file spells them. `words` are those of the value's key.

namespace mor {

// Stores the value that `text` starts with, or tells why not. A string is appended to its variable
// instead, since it may come in pieces, and `text` is the piece already decoded.
std::optional<ProfileErrorCode> ParseValue(const ProfileValue& value, std::string_view text,
                                           std::string_view words);

// The value, padded to the width of its type. A string is given as it is, not yet encoded.
std::string FormatValue(const ProfileValue& value, std::string_view words);

bool HasVariable(const ProfileValue& value);

}  // namespace mor
