#pragma once

#include <string_view>

namespace mor {

struct ProfileSyntax {
  static constexpr char kComment = ';';
  static constexpr char kAssignment = '=';
  static constexpr char kContinuation = '+';
  static constexpr char kSectionOpen = '[';
  static constexpr char kSectionClose = ']';
  static constexpr char kKeyOpen = '<';
  static constexpr char kKeyClose = '>';
  static constexpr std::string_view DefaultSeparator = ",";

  static constexpr int kLineWidth = 80;
  static constexpr bool KeyColumnPerSection = false;
  static constexpr bool PadValues = true;

  static constexpr bool KeepFirstErrors = true;
  static constexpr bool QuietUnknownSection = false;
  static constexpr bool QuietUnknownKey = false;
  static constexpr bool QuietTruncation = true;
  static constexpr bool QuietCharsRemoved = true;
};

enum class ProfileErrorCode {
  kMalformedSection = 3,
  kMalformedKey = 4,
  kUnknownSection = 5,
  kUnknownKey = 6,  // Also for a known key with nothing behind its "=".
  kInvalidValue = 7,
  kOutOfRange = 8,
  kStringCut = 9,
  kCharsRemoved = 10,
  kNoVariable = 11,
};

}  // namespace mor
