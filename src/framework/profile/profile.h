#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/profile/profile_descriptor.h"
#include "framework/profile/profile_syntax.h"
#include "framework/profile/profile_template.h"
#include "platform/dos/dos.h"

// A profile file holds sections of typed keys:
//
//   ; A comment
//   [Section]
//   <Key> = Yes
//   <List> = 1, 2, 3
//   <Text> = "A long text"#13#10+
//            "in two pieces"

namespace mor {

struct ProfileError {
  int line = 0;  // From 1.
  ProfileErrorCode code{};

  bool operator==(const ProfileError&) const = default;
};

using ProfileErrors = std::vector<ProfileError>;

// Fills the variables of the descriptors. What cannot be understood leaves its variables alone and
// goes into the result, which keeps the first `max_errors`. Nothing when the file cannot be read.
std::optional<ProfileErrors> ReadProfile(const Dos& dos, std::string_view file_name,
                                         const ProfileTemplate& profile,
                                         ProfileDescriptors descriptors,
                                         std::size_t max_errors = 1);

// Gives the comment lines above a key as "|" fields. Sections and keys count from 1: key 0 is the
// section itself, and section 0 the head of the file.
using CommentCallback = std::function<std::string(int section, int key)>;
inline std::string NoComments(int /*section*/, int /*key*/) { return {}; }

// Writes every key of the template. After a failure the file is as it was.
bool WriteProfile(Dos& dos, std::string_view file_name, const ProfileTemplate& profile,
                  ProfileDescriptors descriptors, const CommentCallback& comments = NoComments);

}  // namespace mor
