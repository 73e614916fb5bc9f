#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/tables/database_record.h"
#include "catalogue/tables/record_file.h"
#include "framework/profile/config.h"

namespace mor {

inline constexpr int kLastLink = 0xFFFF;
// A count that has come this far has lost track of its links, and never changes again.
inline constexpr std::uint16_t kSaturatedCount = 0xFFFF;

struct LinkRecord {
  std::uint16_t count = 0;  // Of the links to it. At 0 the record is free, but keeps its name.
  std::string name;
  Bytes picture;  // A Spectrum screen in PICTURES.TBL; empty elsewhere.
};

struct FoundLink {
  Link link = kNoLink;
  bool added = false;
};

// One of the eight linking files, which hold the catalogue's names, each once.
//
// A name whose count falls to 0 is overwritten by the next new one, so a count may be too high but
// never too low: count a link up before it is stored, and down only after it is gone.
class LinkFile : public RecordFile {
 public:
  LinkFile(const Dos& dos, const ConfigValues& config, LinkKind kind, std::string temp_screen_path);

  bool LinkTableIsOpen() const { return IsOpen(); }

  std::optional<LinkRecord> ReadLinkRecord(int number);
  // As many of them as exist; nothing after an error.
  std::optional<std::vector<LinkRecord>> ReadLinkRecords(int first, int count);
  // Empty for kNoLink, and for a link that leads to no readable record.
  std::string LinkName(Link link);
  // The same for many links, with each record read once; but nothing after an error.
  std::optional<std::vector<std::string>> LinkNames(std::span<const Link> links);

  // True when the link is counted, and may be stored.
  bool LinkCountUp(Link link);
  // False when a count that had to fall is still too high.
  bool LinkCountDown(Link link);
  // The link for a name, already counted up unless it is the one that the caller holds. The empty
  // name has kNoLink.
  std::optional<FoundLink> FindOrAddLink(std::string_view name, Link held);
  // Fails if the record no longer has the old name.
  bool WriteLinkName(Link link, std::string_view old_name, std::string_view name);

 protected:
  bool HasPictures() const { return has_pictures_; }

 private:
  Bytes NewLinkPicture() const;
  std::optional<Link> AddLink(std::string_view name, Link free_link);
  bool WriteLinkRecord(Link link, const LinkRecord& record);
  bool WriteCount(Link link, std::uint16_t count);
  std::string_view NameIn(ByteView bytes) const;
  LinkRecord Decode(ByteView bytes) const;
  Bytes Encode(const LinkRecord& record) const;

  const Dos& dos_;
  bool has_pictures_;
  std::size_t name_capacity_;
  std::string temp_screen_name_;
  std::string temp_screen_path_;
};

}  // namespace mor
