/*
 * Collects the Z80 registers from a snapshot's bytes by the offsets in a RegisterLayout, so that
 * formats differ only in their tables. The flip-flops also need a test, as formats store them in
 * different ways.
 */
#include "spectrum/formats/registers.h"

#include "framework/memory/byte_reader.h"

namespace mor {
namespace {

bool IsSet(ByteView bytes, FlagField field) {
  switch (field.test) {
    // A flip-flop that the format does not store is reported as off.
    case FlagTest::kNotStored: break;
    case FlagTest::kBit0: return (ByteAt(bytes, field.offset) & 0x01) != 0;
    case FlagTest::kBit2: return (ByteAt(bytes, field.offset) & 0x04) != 0;
    case FlagTest::kByteNotZero: return ByteAt(bytes, field.offset) != 0;
    // Only the exact value 1 counts as set; a word of 2 does not.
    case FlagTest::kWordIsOne: return WordAt(bytes, field.offset) == 1;
  }
  return false;
}

}  // namespace

// The bytes must reach every offset of the layout, including register slots that lie behind the
// end of the file itself.
Registers DecodeRegisters(ByteView bytes, const RegisterLayout& layout) {
  return {
      .a = ByteAt(bytes, layout.a),
      .f = ByteAt(bytes, layout.f),
      .bc = WordAt(bytes, layout.bc),
      .de = WordAt(bytes, layout.de),
      .hl = WordAt(bytes, layout.hl),
      .alt_a = ByteAt(bytes, layout.alt_a),
      .alt_f = ByteAt(bytes, layout.alt_f),
      .alt_bc = WordAt(bytes, layout.alt_bc),
      .alt_de = WordAt(bytes, layout.alt_de),
      .alt_hl = WordAt(bytes, layout.alt_hl),
      .ix = WordAt(bytes, layout.ix),
      .iy = WordAt(bytes, layout.iy),
      .pc = WordAt(bytes, layout.pc),
      .sp = WordAt(bytes, layout.sp),
      .i = ByteAt(bytes, layout.i),
      .r = ByteAt(bytes, layout.r),
      .iff1 = IsSet(bytes, layout.iff1),
      .iff2 = IsSet(bytes, layout.iff2),
  };
}

}  // namespace mor
