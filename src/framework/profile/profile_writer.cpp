#include <algorithm>

#include "framework/profile/profile.h"
#include "framework/profile/profile_values.h"
#include "framework/text/fields.h"
#include "framework/text/strings.h"
#include "framework/text/tokens.h"

namespace mor {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr int kKeyFrame = 3;         // The brackets, and a blank before the "=".
constexpr int kAssignmentWidth = 2;  // The "=" and a blank.
constexpr int kMinRoom = 4;          // Any one character fits, as "#255" does.

// Takes as much from the front of `pending` as a token of `room` characters holds.
std::string FormatStringValue(std::string_view& pending, int room) {
  room = std::max(room, kMinRoom);
  for (std::size_t length = pending.size();;) {
    const EncodedToken encoded =
        EncodeQuotedToken(pending.substr(0, length), TokenCodes::kBeyondAscii, room);
    if (encoded.complete) {
      pending.remove_prefix(length);
      return encoded.token;
    }
    length = std::min<std::size_t>(length - 1, encoded.consumed);
  }
}

bool EqualsItsReference(const ProfileDescriptor& descriptor, std::size_t n) {
  if (descriptor.references.empty()) return false;
  const ProfileValue& reference =
      descriptor.references[std::min(n, descriptor.references.size() - 1)];
  return FormatValue(descriptor.values[n], "") == FormatValue(reference, "");
}

class ProfileWriter {
 public:
  ProfileWriter(ProfileDescriptors descriptors, const CommentCallback& comments)
      : descriptors_(descriptors), comments_(comments) {}

  const std::string& Write(const ProfileTemplate& profile) {
    key_column_ = TemplateKeyWidth(profile) + kKeyFrame;
    WriteComment(0);
    for (const ProfileSection& section : profile.Sections()) WriteSection(section);
    return text_;
  }

 private:
  void WriteSection(const ProfileSection& section) {
    ++section_number_;
    if (ProfileSyntax::KeyColumnPerSection) key_column_ = SectionKeyWidth(section) + kKeyFrame;
    EndLine();
    WriteComment(0);
    line_ = section.name;
    EndLine();
    for (const ProfileKey& key : section.keys) WriteKey(key);
  }

  void WriteKey(const ProfileKey& key) {
    WriteComment(key.number);
    line_ = LeftInField(ProfileSyntax::kKeyOpen + key.name + ProfileSyntax::kKeyClose, key_column_);
    line_ += ProfileSyntax::kAssignment;
    std::string_view separator;
    for (const auto& descriptor :
         descriptors_.subspan(key.first_descriptor, key.descriptor_count)) {
      for (std::size_t n = 0; n < descriptor.values.size(); ++n) {
        line_.append(separator).push_back(PadChar);
        WriteValue(descriptor, n, key.words);
        separator = key.separator;
      }
    }
    EndLine();
  }

  void WriteValue(const ProfileDescriptor& descriptor, std::size_t n, std::string_view words) {
    const ProfileValue& value = descriptor.values[n];
    const bool is_string = std::holds_alternative<StringValue>(value);
    const std::string text = FormatValue(value, words);
    MakeRoom();
    if (!HasVariable(value)) return;
    if (EqualsItsReference(descriptor, n)) {
      if (!is_string) line_ += Blanks(LengthOf(text));
    } else if (is_string) {
      WriteString(text);
    } else {
      line_ += text;
    }
  }

  void WriteString(std::string_view pending) {
    line_ += FormatStringValue(pending, Room());
    while (!pending.empty()) {
      line_ += ProfileSyntax::kContinuation;
      MakeRoom();
      line_ += FormatStringValue(pending, Room());
    }
  }

  void WriteComment(int key_number) {
    const std::string comment = comments_(section_number_, key_number);
    if (comment.empty()) return;
    for (const std::string_view field : SplitFields(comment)) {
      line_ = ProfileSyntax::kComment + std::string(field);
      EndLine();
    }
  }

  int Room() const { return ProfileSyntax::kLineWidth - LengthOf(line_); }

  void MakeRoom() {
    if (Room() >= kMinRoom) return;
    EndLine();
    line_ = Blanks(key_column_ + kAssignmentWidth);
  }

  void EndLine() {
    text_.append(line_).append(kLineEnd);
    line_.clear();
  }

  ProfileDescriptors descriptors_;
  const CommentCallback& comments_;
  std::string text_;
  std::string line_;
  int key_column_ = 0;
  int section_number_ = 0;
};

}  // namespace

bool WriteProfile(Dos& dos, std::string_view file_name, const ProfileTemplate& profile,
                  ProfileDescriptors descriptors, const CommentCallback& comments) {
  return dos.ReplaceFile(file_name, AsBytes(ProfileWriter(descriptors, comments).Write(profile)));
}

}  // namespace mor
