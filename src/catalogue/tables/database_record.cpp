/*
 * Converts a database record to and from its fixed 256 bytes. Both directions go through the
 * fields in the same order, with the links split into two groups, so a change to the order or size
 * of a field must be made in both.
 */
#include "catalogue/tables/database_record.h"

#include <array>

#include "framework/memory/byte_reader.h"
#include "framework/memory/byte_writer.h"

namespace mor {
namespace {

// The links lie in two groups, before the remark and behind the year.
constexpr std::array kFrontLinks{LinkKind::kProgs, LinkKind::kProducers, LinkKind::kDirectories};
constexpr std::array kBackLinks{LinkKind::kProgtypes, LinkKind::kAuthors, LinkKind::kLanguages,
                                LinkKind::kSpecial, LinkKind::kPictures};

// Applied on reading only: 1979 or 2101 becomes kNoYear, while encoding writes the year as it
// stands.
int BoundedYear(int year) { return year >= kFirstYear && year <= kLastYear ? year : kNoYear; }

}  // namespace

DatabaseRecord DecodeDatabaseRecord(ByteView bytes) {
  ByteReader in(bytes);
  DatabaseRecord record{.identity = ReadFileIdentity(in)};
  for (const LinkKind kind : kFrontLinks) record.links[kind] = in.Word();
  record.remark = in.PrefixedText(kMaxRemark);
  record.settings = in.Array<kOptionSetHeaderSize>();
  record.year = BoundedYear(in.Word());
  for (const LinkKind kind : kBackLinks) record.links[kind] = in.Word();
  return record;
}

Bytes EncodeDatabaseRecord(const DatabaseRecord& record) {
  ByteWriter out;
  WriteFileIdentity(out, record.identity);
  for (const LinkKind kind : kFrontLinks) out.Word(record.links[kind]);
  out.PrefixedText(record.remark, kMaxRemark).Append(record.settings).Word(record.year);
  for (const LinkKind kind : kBackLinks) out.Word(record.links[kind]);
  // Zeros fill the record to its full size. The fields together must not exceed it, since this
  // unsigned difference would wrap.
  return out.Zeros(kDatabaseRecordSize - out.Size()).Finish();
}

}  // namespace mor
