#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/profile/config.h"
#include "platform/dos/bytes.h"
#include "spectrum/formats/file_entry.h"
#include "spectrum/formats/option_set.h"

namespace mor {

// The number of a record in a linking file.
using Link = std::uint16_t;
inline constexpr Link kNoLink = 0;

// In the order in which a deleted record gives up its links.
inline constexpr std::array<LinkKind, kLinkKindCount> kLinkKinds{
    LinkKind::kProgs,     LinkKind::kProgtypes, LinkKind::kProducers, LinkKind::kAuthors,
    LinkKind::kLanguages, LinkKind::kSpecial,   LinkKind::kPictures,  LinkKind::kDirectories};

inline constexpr std::size_t kDatabaseRecordSize = 256;
inline constexpr std::size_t kSettingsOffset = 116;
inline constexpr std::size_t kMaxRemark = 80;

inline constexpr int kNoYear = 0;
inline constexpr int kFirstYear = 1980;
inline constexpr int kLastYear = 2100;

// What DATABASE.TBL holds about one file. The default values make a free record.
struct DatabaseRecord {
  FileIdentity identity;
  EnumArray<LinkKind, Link, kLinkKindCount> links{};
  std::string remark;
  OptionSetHeader settings{};
  int year = kNoYear;
};

inline bool IsUsed(const DatabaseRecord& record) { return !record.identity.name.empty(); }

// Texts are cut to their fields, and a year that cannot be one reads as none.
DatabaseRecord DecodeDatabaseRecord(ByteView bytes);
Bytes EncodeDatabaseRecord(const DatabaseRecord& record);

}  // namespace mor
