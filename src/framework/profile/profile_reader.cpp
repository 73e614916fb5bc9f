#include <limits>
#include <utility>

#include "framework/profile/profile.h"
#include "framework/profile/profile_values.h"
#include "framework/text/fields.h"
#include "framework/text/strings.h"
#include "framework/text/tokens.h"

namespace mor {
namespace {

constexpr int kMaxSectionName = 80;

constexpr bool IsQuiet(ProfileErrorCode code) {
  switch (code) {
    case ProfileErrorCode::kUnknownSection: return ProfileSyntax::QuietUnknownSection;
    case ProfileErrorCode::kUnknownKey: return ProfileSyntax::QuietUnknownKey;
    case ProfileErrorCode::kStringCut: return ProfileSyntax::QuietTruncation;
    case ProfileErrorCode::kCharsRemoved: return ProfileSyntax::QuietCharsRemoved;
    default: return false;
  }
}

// Takes a name that is not empty and its closing bracket.
std::optional<std::string> TakeBracketed(std::string& line, char close) {
  LineSplit split = SplitAtChar(line, close, {.clear_when_absent = true});
  if (!split.accepted || !TakeChar(line, close)) return std::nullopt;
  return std::move(split.head);
}

// Takes `<name> =` and gives the name.
std::optional<std::string> TakeKeyName(std::string& line) {
  SkipBlanks(line);
  if (!TakeChar(line, ProfileSyntax::kKeyOpen)) return std::nullopt;
  SkipBlanks(line);
  std::optional<std::string> name = TakeBracketed(line, ProfileSyntax::kKeyClose);
  SkipBlanks(line);
  if (!TakeChar(line, ProfileSyntax::kAssignment)) return std::nullopt;
  SkipBlanks(line);
  return name;
}

// Reads a file line by line. The values of a key, and the pieces of a string, may run on over
// several lines, so what is expected next is kept from one line to the next.
class ProfileReader {
 public:
  ProfileReader(const ProfileTemplate& profile, ProfileDescriptors descriptors,
                std::size_t max_errors)
      : profile_(profile), descriptors_(descriptors), max_errors_(max_errors) {}

  void ReadLine(std::string_view text) {
    ++line_number_;
    line_ = text;
    SkipBlanks(line_);
    if (line_.starts_with(ProfileSyntax::kSectionOpen) ||
        line_.starts_with(ProfileSyntax::kKeyOpen)) {
      expected_ = Expected::kName;
    }
    while (!line_.empty() && line_.front() != ProfileSyntax::kComment) {
      ReadToken();
      SkipBlanks(line_);
    }
  }

  const ProfileErrors& Errors() const { return errors_; }

 private:
  enum class Expected { kName, kValue, kSeparator, kContinuation, kPiece };

  void ReadToken() {
    switch (expected_) {
      case Expected::kName:
        if (!ParseSectionLine() && !ParseKeyLine()) line_.clear();
        break;
      case Expected::kValue: ReadValue(); break;
      case Expected::kSeparator: ReadSeparator(); break;
      case Expected::kContinuation:
        if (TakeChar(line_, ProfileSyntax::kContinuation)) {
          expected_ = Expected::kPiece;
        } else {
          FinishValue();
        }
        break;
      case Expected::kPiece: ReadPiece(); break;
    }
  }

  bool ParseSectionLine() {
    if (!TakeChar(line_, ProfileSyntax::kSectionOpen)) return false;
    const std::optional<std::string> name = TakeBracketed(line_, ProfileSyntax::kSectionClose);
    if (!name || !line_.empty() || LengthOf(*name) > kMaxSectionName) {
      AddProfileError(ProfileErrorCode::kMalformedSection);
      return false;
    }
    section_ =
        FindSection(ProfileSyntax::kSectionOpen + *name + ProfileSyntax::kSectionClose, profile_);
    if (!section_) AddProfileError(ProfileErrorCode::kUnknownSection);
    return true;
  }

  bool ParseKeyLine() {
    const std::optional<std::string> name = TakeKeyName(line_);
    if (!name) {
      AddProfileError(ProfileErrorCode::kMalformedKey);
      return false;
    }
    key_ = section_ && !line_.empty() ? FindKey(*name, *section_) : nullptr;
    if (!key_) {
      AddProfileError(ProfileErrorCode::kUnknownKey);
      return false;
    }
    StartDescriptor(0);
    return true;
  }

  void StartDescriptor(std::size_t number) {
    descriptor_number_ = number;
    value_number_ = 0;
    expected_ = Expected::kValue;
    NoteKeySeen();
  }

  void NoteKeySeen() {
    std::string* const seen = Descriptor().SeenKeys;
    const auto number = static_cast<char>(key_->number + descriptor_number_);
    if (seen && CharPos(number, *seen) == 0) AppendChar(*seen, number);
  }

  void ReadValue() {
    if (std::holds_alternative<StringValue>(Value()) && HasVariable(Value())) return ReadPiece();
    const LineSplit split = SplitAtText(
        line_, key_->separator, {.clear_when_absent = true, .letter_case = LetterCase::kIgnored});
    Store(split.head);
    FinishValue();
  }

  void ReadPiece() {
    const std::optional<DecodedToken> piece = DecodeQuotedToken(line_, {.skip_blanks = true});
    if (!piece || piece->consumed == 0) return FinishValue();
    DeleteLeft(line_, piece->consumed);
    if (expected_ == Expected::kValue) std::get<StringValue>(Value()).variable->clear();
    Store(piece->text);
    expected_ = Expected::kContinuation;
  }

  void FinishValue() {
    ++value_number_;
    const bool more = HasValuesLeft() || descriptor_number_ + 1 < key_->descriptor_count;
    expected_ = more ? Expected::kSeparator : Expected::kName;
  }

  void ReadSeparator() {
    if (!TakeText(line_, key_->separator, LetterCase::kIgnored)) {
      // Leaving out the values of an unnamed key is no error, whatever stands in their place.
      if (!HasValuesLeft()) line_.clear();
      expected_ = Expected::kName;
    } else if (HasValuesLeft()) {
      expected_ = Expected::kValue;
    } else {
      StartDescriptor(descriptor_number_ + 1);
    }
  }

  void Store(std::string_view text) {
    if (const auto complaint = ParseValue(Value(), text, key_->words)) AddProfileError(*complaint);
  }

  void AddProfileError(ProfileErrorCode code) {
    if (IsQuiet(code)) return;
    errors_.push_back({.line = line_number_, .code = code});
    if (errors_.size() > max_errors_) {
      errors_.erase(ProfileSyntax::KeepFirstErrors ? errors_.end() - 1 : errors_.begin());
    }
  }

  const ProfileDescriptor& Descriptor() const {
    return descriptors_[key_->first_descriptor + descriptor_number_];
  }
  const ProfileValue& Value() const { return Descriptor().values[value_number_]; }
  bool HasValuesLeft() const { return value_number_ < Descriptor().values.size(); }

  const ProfileTemplate& profile_;
  ProfileDescriptors descriptors_;
  std::size_t max_errors_;
  ProfileErrors errors_;

  std::string line_;  // What is left of it.
  int line_number_ = 0;
  Expected expected_ = Expected::kName;
  const ProfileSection* section_ = nullptr;
  const ProfileKey* key_ = nullptr;
  std::size_t descriptor_number_ = 0;  // Among those of the key.
  std::size_t value_number_ = 0;
};

// Takes a line that ends in CR LF or in LF alone.
std::string_view TakeLine(std::string_view& text) {
  std::string_view line = TakeField(text, '\n');
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line.substr(0, kMaxString);
}

}  // namespace

std::optional<ProfileErrors> ReadProfile(const Dos& dos, std::string_view file_name,
                                         const ProfileTemplate& profile,
                                         ProfileDescriptors descriptors, std::size_t max_errors) {
  const std::optional<Bytes> bytes =
      dos.ReadFile(file_name, std::numeric_limits<std::size_t>::max());
  if (!bytes) return std::nullopt;
  ProfileReader reader(profile, descriptors, max_errors);
  for (std::string_view text = AsText(*bytes); !text.empty();) reader.ReadLine(TakeLine(text));
  return reader.Errors();
}

}  // namespace mor
