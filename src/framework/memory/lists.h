#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/memory/guarded.h"
#include "platform/dos/bytes.h"

namespace mor {

// Records numbered from 1, reached in constant time. A number outside the list is no error: it
// reads as nothing and changes nothing. An operation that gets no memory gives false and leaves the
// list as it was. Adding or deleting a record invalidates the pointers into the list.
//
// The cursor, where inserting and deleting take place, follows every access by number.
template <typename T>
class RecordList {
 public:
  using value_type = T;
  using const_iterator = typename std::vector<T>::const_iterator;

  auto begin() { return records_.begin(); }
  auto end() { return records_.end(); }
  auto begin() const { return records_.begin(); }
  auto end() const { return records_.end(); }

  friend int RecordListCount(const RecordList& list) { return list.Count(); }

  // 0 in an empty list.
  friend int RecordListCursor(const RecordList& list) { return list.cursor_; }

  // Puts the cursor on record n, or on the nearest one.
  friend void RecordListSeek(RecordList& list, int n) {
    list.cursor_ = std::min(std::max(n, 1), list.Count());
  }

  friend T* RecordListItem(RecordList& list, int n) {
    return list.Visit(n) ? &list.records_[n - 1] : nullptr;
  }
  friend const T* RecordListItem(const RecordList& list, int n) {
    return list.Visit(n) ? &list.records_[n - 1] : nullptr;
  }

  friend bool RecordListAdd(RecordList& list, const T& record) {
    return list.InsertAt(list.Count() + 1, record);
  }
  friend bool RecordListAdd(RecordList& list, T&& record) {
    return list.InsertAt(list.Count() + 1, std::move(record));
  }

  // The new record takes the cursor's number.
  friend bool RecordListInsert(RecordList& list, T record) {
    return list.InsertAt(std::max(list.cursor_, 1), std::move(record));
  }

  friend void RecordListPut(RecordList& list, int n, T record) {
    if (list.Visit(n)) list.records_[n - 1] = std::move(record);
  }

  // False when either record is absent.
  friend bool RecordListExchange(RecordList& list, int a, int b) {
    T* const first = RecordListItem(list, a);
    T* const second = RecordListItem(list, b);
    if (first == nullptr || second == nullptr) return false;
    if (first != second) std::swap(*first, *second);
    return true;
  }

  // Deleting leaves the cursor on the last record.
  friend void RecordListDeleteCurrent(RecordList& list) { list.DeleteAt(list.cursor_); }
  friend bool RecordListDeleteLast(RecordList& list) { return list.DeleteAt(list.Count()); }

 private:
  int Count() const { return static_cast<int>(records_.size()); }

  bool Visit(int n) const {
    if (n < 1 || n > Count()) return false;
    cursor_ = n;
    return true;
  }

  template <typename Record>
  bool InsertAt(int n, Record&& record) {
    return TryAllocating([&] {
      records_.insert(records_.begin() + (n - 1), std::forward<Record>(record));
      cursor_ = n;
    });
  }

  bool DeleteAt(int n) {
    if (!Visit(n)) return false;
    records_.erase(records_.begin() + (n - 1));
    cursor_ = Count();
    return true;
  }

  std::vector<T> records_;
  mutable int cursor_ = 0;
};

using StringList = RecordList<std::string>;

inline int StringListCount(const StringList& list) { return RecordListCount(list); }
inline bool StringListDeleteLast(StringList& list) { return RecordListDeleteLast(list); }
bool StringListAdd(StringList& list, std::string_view text);  // Cut to kMaxString.
std::string StringListGet(const StringList& list, int n);

// Blocks of bytes, each of its own size.
using BlockList = RecordList<Bytes>;

inline int BlockListCount(const BlockList& list) { return RecordListCount(list); }
inline void BlockListSeek(BlockList& list, int n) { RecordListSeek(list, n); }
inline Bytes* BlockListItem(BlockList& list, int n) { return RecordListItem(list, n); }
inline const Bytes* BlockListItem(const BlockList& list, int n) { return RecordListItem(list, n); }
inline void BlockListDeleteCurrent(BlockList& list) { RecordListDeleteCurrent(list); }
inline bool BlockListDeleteLast(BlockList& list) { return RecordListDeleteLast(list); }
bool BlockListAdd(BlockList& list, ByteView data);
bool BlockListInsert(BlockList& list, ByteView data);

// False only for want of memory.
bool BlockListPut(BlockList& list, int n, ByteView data);

// The new block, for the caller to fill.
std::optional<MutableBytes> BlockListAddZeroed(BlockList& list, std::size_t size);

}  // namespace mor
