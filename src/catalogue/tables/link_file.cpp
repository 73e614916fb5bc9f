/*
 * Keeps a table of names that database records refer to by number, each with a count of its uses.
 * RecordFile does the reading and writing, and this class adds the layout of a record: count, name
 * and perhaps a picture. FindOrAddLink turns a name into a link and counts the new use,
 * LinkCountDown gives a use back, and LinkNames turns links into names again. A record whose count
 * is 0 may be taken for a new name, while a saturated count is never changed by counting.
 */
#include "catalogue/tables/link_file.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "catalogue/tables/link_picture.h"
#include "framework/memory/byte_reader.h"
#include "framework/memory/byte_writer.h"
#include "framework/zx/spectrum_screen.h"

namespace mor {
namespace {

// A record is its count, a name with a length byte, and in PICTURES.TBL a screen.
constexpr std::size_t kCountOffset = 0;
constexpr std::size_t kNameOffset = 2;
constexpr std::size_t kSmallestRecordsize = kNameOffset + 1;

std::string_view UsablePath(const LinkTableSettings& settings) {
  // A recordsize below 3 has no room for the count and the length byte, so an empty path replaces
  // the configured one.
  return settings.recordsize >= kSmallestRecordsize ? settings.path : std::string_view();
}

std::size_t RecordLength(const ConfigValues& config, LinkKind kind) {
  // The configured size covers only the count and the name; a picture's screen comes on top of it.
  return config.link_tables[kind].recordsize + (kind == LinkKind::kPictures ? kScreenSize : 0);
}

std::size_t NameCapacity(const LinkTableSettings& settings) {
  // Raising the size first keeps the unsigned subtraction from wrapping: a recordsize of 30 leaves
  // 27 characters, and one of 2 leaves none.
  return std::max<std::size_t>(settings.recordsize, kSmallestRecordsize) - kSmallestRecordsize;
}

}  // namespace

LinkFile::LinkFile(const Dos& dos, const ConfigValues& config, LinkKind kind,
                   std::string temp_screen_path)
    : RecordFile(dos, UsablePath(config.link_tables[kind]), RecordLength(config, kind),
                 config.database.access_denied),
      dos_(dos),
      has_pictures_(kind == LinkKind::kPictures),
      name_capacity_(NameCapacity(config.link_tables[kind])),
      temp_screen_name_(config.temporary_screen.filename),
      temp_screen_path_(std::move(temp_screen_path)) {}

std::optional<LinkRecord> LinkFile::ReadLinkRecord(int number) {
  auto records = ReadLinkRecords(number, 1);
  // A failed read and an empty result look the same to the caller. LinkCountDown has to tell them
  // apart and therefore calls ReadLinkRecords itself.
  if (!records || records->empty()) return std::nullopt;
  return std::move(records->front());
}

std::optional<std::vector<LinkRecord>> LinkFile::ReadLinkRecords(int first, int count) {
  return DecodeRecords(first, count, [this](ByteView bytes) { return Decode(bytes); });
}

std::string LinkFile::LinkName(Link link) {
  const auto names = LinkNames({&link, 1});
  return names ? names->front() : "";
}

std::optional<std::vector<std::string>> LinkFile::LinkNames(std::span<const Link> links) {
  std::unordered_map<int, std::string> name_of;
  std::vector<int> numbers;
  for (const Link link : links) {
    // Only the first sight of a link adds its number, so the links 5, 0, 5, 7 ask for records 5
    // and 7. The entry made here is an empty name, which stays if no record is delivered for it.
    if (link != kNoLink && name_of.try_emplace(link).second) numbers.push_back(link);
  }
  const auto take_name = [&](int number, ByteView head) {
    name_of[number] = NameIn(head);
    return true;
  };
  // The heads reach just to the end of the name, so pictures are not asked for.
  if (!ReadRecordHeads(numbers, kSmallestRecordsize + name_capacity_, take_name)) {
    return std::nullopt;
  }

  std::vector<std::string> names;
  names.reserve(links.size());
  // This goes through the links as given, which restores their order and repeats. For kNoLink the
  // lookup creates an empty name.
  for (const Link link : links) names.push_back(name_of[link]);
  return names;
}

bool LinkFile::LinkCountUp(Link link) {
  if (link == kNoLink) return true;
  const std::optional<LinkRecord> record = ReadLinkRecord(link);
  return record && (record->count == kSaturatedCount || WriteCount(link, record->count + 1));
}

bool LinkFile::LinkCountDown(Link link) {
  // A table that cannot be written is no failure here, so a record can give up its links without
  // it.
  if (link == kNoLink || !IsWritable()) return true;
  const auto records = ReadLinkRecords(link, 1);
  if (!records) return false;
  const std::uint16_t count = records->empty() ? 0 : records->front().count;
  // A count of 0 must stay, as one less would wrap to 65535. Once saturated, the true number of
  // uses is unknown, so the count cannot go down either.
  return count == 0 || count == kSaturatedCount || WriteCount(link, count - 1);
}

std::optional<FoundLink> LinkFile::FindOrAddLink(std::string_view name, Link held) {
  if (!IsWritable()) return std::nullopt;
  // Stored names are cut to the same length. Without this cut, a longer name would never match its
  // own record and would be added anew each time.
  name = name.substr(0, name_capacity_);
  if (name.empty()) return FoundLink{};

  Link found = kNoLink;
  Link first_free = kNoLink;
  const bool searched = ScanRecords(1, kLastLink, [&](int number, ByteView record) {
    // The count is not looked at, so a free record that still bears this name is found as well,
    // and counting up brings it back into use with its old picture.
    if (NameIn(record) == name) found = number;
    if (first_free == kNoLink && WordAt(record, kCountOffset) == 0) first_free = number;
    return found == kNoLink;
  });
  if (!searched) return std::nullopt;

  if (found == kNoLink) {
    const std::optional<Link> added = AddLink(name, first_free);
    if (!added) return std::nullopt;
    return FoundLink{.link = *added, .added = true};
  }
  // A caller that already holds this link has been counted, so counting again would record one use
  // twice.
  if (found != held && !LinkCountUp(found)) return std::nullopt;
  return FoundLink{.link = found};
}

bool LinkFile::WriteLinkName(Link link, std::string_view old_name, std::string_view name) {
  const std::optional<LinkRecord> record = ReadLinkRecord(link);
  // The name is written only if the record still bears the one the caller knew, so a record that
  // has since been given another name is left alone. The count and the picture are not touched.
  return record && record->name == old_name &&
         WriteField(link, kNameOffset, ByteWriter().PrefixedText(name, name_capacity_).Finish());
}

Bytes LinkFile::NewLinkPicture() const {
  if (!has_pictures_) return {};
  // A new picture starts as the temporary screen or, if that cannot be loaded, as a blank one.
  return LoadTempScreen(dos_, temp_screen_name_, temp_screen_path_).value_or(BlankScreen());
}

std::optional<Link> LinkFile::AddLink(std::string_view name, Link free_link) {
  // The count starts at 1 for the use that caused the record, so the caller must not count it up
  // again.
  const LinkRecord record{.count = 1, .name = std::string(name), .picture = NewLinkPicture()};
  if (free_link == kNoLink) return AppendRecord(Encode(record), kLastLink);
  // The whole record is replaced, so nothing remains of the former name, count or picture.
  if (!WriteLinkRecord(free_link, record)) return std::nullopt;
  return free_link;
}

bool LinkFile::WriteLinkRecord(Link link, const LinkRecord& record) {
  return WriteField(link, 0, Encode(record));
}

bool LinkFile::WriteCount(Link link, std::uint16_t count) {
  return WriteField(link, kCountOffset, ByteWriter().Word(count).Finish());
}

std::string_view LinkFile::NameIn(ByteView bytes) const {
  ByteReader in(bytes, kNameOffset);
  const std::size_t length = in.Byte();
  // The length byte may exceed the field: with room for 27 characters, a length of 200 yields 27.
  // The result is a view of the given bytes and must be copied to outlive them.
  return AsText(in.Take(std::min(length, name_capacity_)));
}

LinkRecord LinkFile::Decode(ByteView bytes) const {
  ByteReader in(bytes);
  LinkRecord record{.count = in.Word(), .name = in.PrefixedText(name_capacity_)};
  // Whatever follows the name is the picture, which is empty in a table without screens.
  const ByteView picture = in.Take(in.Remaining());
  record.picture.assign(picture.begin(), picture.end());
  return record;
}

Bytes LinkFile::Encode(const LinkRecord& record) const {
  ByteWriter out;
  // The order must match Decode, and the name must start at kNameOffset, where NameIn and
  // WriteLinkName expect it.
  out.Word(record.count).PrefixedText(record.name, name_capacity_).Append(record.picture);
  return out.Finish();
}

}  // namespace mor
