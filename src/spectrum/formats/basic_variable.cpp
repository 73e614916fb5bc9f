/*
 * Lists one item of the BASIC variables area as text pieces. DecodeVariable builds a
 * VariableLister over a reader at the address, and List picks a method from the item's first byte.
 * The methods advance the shared reader and append to the shared pieces in step, so the order of
 * the calls is the order of both the bytes and the text. On a malformed item the pieces so far
 * remain and no next address is given.
 */
#include "spectrum/formats/basic_variable.h"

#include <string>
#include <utility>

#include "framework/text/char_set.h"
#include "framework/text/number_text.h"
#include "spectrum/formats/five_byte_number.h"

namespace mor {
namespace {

// The top three bits of an item's first byte; the other five are the letter of its name.
enum class VariableKind {
  kString = 2,
  kNumber = 3,
  kNumberArray = 4,
  kLongName = 5,
  kCharArray = 6,
  kForLoop = 7,
};

constexpr std::uint8_t kLastOfName = 0x80;

// Filled by WriteDimensions; the list methods then count `bytes_left` down, and it has to end at
// exactly 0.
struct ArrayShape {
  std::uint16_t elements = 1;
  int last_dimension = 0;
  int bytes_left = 0;  // Of the length that the array claims.
};

// Reads one item and collects its pieces. Every step gives false when the item is malformed.
class VariableLister {
 public:
  VariableLister(ByteReader in, KeywordSet keywords) : in_(in), keywords_(keywords) {}

  // Callable only on a temporary, because the pieces are moved out. ListItem has to run first: it
  // fills the pieces and moves the reader to the address behind the item.
  ListingItem List() && {
    const bool sound = ListItem();
    return {std::move(pieces_), sound ? AddressOf(in_) : std::nullopt};
  }

 private:
  bool ListItem() {
    const std::uint8_t first = in_.Byte();
    // The low five bits count from 1 for "a": 0x41 is kind 2 (0x41 >> 5) with the letter 0x61,
    // "a". Values 0 and 27 to 31 are no letters and end the item before anything is written, as
    // happens with the end marker 0x80 of the variables area.
    const std::string letter(1, static_cast<char>((first & 0x1F) | 0x60));
    if (letter < "a" || letter > "z") return false;
    switch (static_cast<VariableKind>(first >> 5)) {
      case VariableKind::kString: return ListStringVariable(letter);
      case VariableKind::kNumber: return ListNumberVariable(letter);
      case VariableKind::kNumberArray: return ListNumberArray(letter);
      case VariableKind::kLongName: return ListLongNameVariable(letter);
      case VariableKind::kCharArray: return ListCharArray(letter);
      case VariableKind::kForLoop: return ListForVariable(letter);
    }
    return false;
  }

  // The results of some Write calls are ignored here and below, since a reader that has failed
  // makes the later checks fail too.
  bool ListStringVariable(const std::string& letter) {
    Write("VAR " + letter + "$=\"");
    int length = in_.Word();
    // The stored length serves both as the number of characters and as the bytes left, so here
    // only the end of the memory can stop the loop.
    return WriteCharacters(length, length) && Write("\"");
  }

  bool ListNumberVariable(const std::string& letter) {
    return Write("VAR " + letter + "=") && WriteNumber();
  }

  bool ListLongNameVariable(const std::string& letter) {
    Write("VAR " + letter);
    std::uint8_t byte = 0;
    // The first byte gave the first letter; the rest follow until one has bit 7 set. The bytes
    // 0xA1, 0x62, 0xE3 give "abc".
    do {
      byte = in_.Byte();
      const char character = static_cast<char>(byte & ~kLastOfName);
      if (!IsLetter(character) && !IsDigit(character)) return false;
      Write({character});
    } while ((byte & kLastOfName) == 0);
    return Write("=") && WriteNumber();
  }

  bool ListForVariable(const std::string& letter) {
    // The fields lie in the order value, limit, step, line and statement, 18 bytes in all. The &&
    // chain reads them in that order and stops at the first failure.
    return ListNumberVariable(letter) && Write(" (TO ") && WriteNumber() && Write(" STEP ") &&
           WriteNumber() && Write(" IN LINE ") && Write(WordToText(in_.Word())) && Write(":") &&
           Write(WordToText(in_.Byte())) && Write(")");
  }

  bool ListNumberArray(const std::string& letter) {
    Write("ARY " + letter + "(");
    std::optional<ArrayShape> shape = WriteDimensions();
    if (!shape) return false;
    Write("=");
    for (int left = shape->elements; left > 0; --left) {
      // The claimed length is charged before the number is read, so the elements cannot run past
      // it. A 2 by 3 array claims 35 bytes: 1 for the count of dimensions, 4 for the dimensions
      // and 30 for six numbers.
      if (!ConsumeCount(shape->bytes_left, kFiveByteNumberSize) || !WriteNumber()) return false;
      Write(left > 1 ? "," : " ");
    }
    return shape->bytes_left == 0;
  }

  bool ListCharArray(const std::string& letter) {
    Write("ARY " + letter + "$(");
    std::optional<ArrayShape> shape = WriteDimensions();
    if (!shape) return false;
    Write("=\"");
    // Guards the division below.
    if (shape->last_dimension == 0) return false;
    // The last dimension is the length of each string: dimensions 3 and 10 make 30 elements,
    // listed as 3 strings of 10 characters.
    for (int rows = shape->elements / shape->last_dimension; rows > 0; --rows) {
      if (!WriteCharacters(shape->last_dimension, shape->bytes_left)) return false;
      Write(rows > 1 ? "\",\"" : "\"");
    }
    return shape->bytes_left == 0;
  }

  std::optional<ArrayShape> WriteDimensions() {
    ArrayShape shape{.bytes_left = in_.Word()};
    if (!ConsumeCount(shape.bytes_left, 1)) return std::nullopt;
    for (int left = in_.Byte(); left > 0; --left) {
      shape.last_dimension = in_.Word();
      // The unsigned factor keeps the product out of signed overflow; the result is then cut to 16
      // bits.
      shape.elements *= static_cast<unsigned>(shape.last_dimension);
      if (!ConsumeCount(shape.bytes_left, 2)) return std::nullopt;
      if (!Write(WordToText(shape.last_dimension) + (left > 1 ? "," : ")"))) return std::nullopt;
    }
    return shape;
  }

  // `bytes_left` belongs to the caller and runs on from one row of an array to the next, while
  // each call starts a new speller, so blanks are decided afresh within each string.
  bool WriteCharacters(int count, int& bytes_left) {
    CodeSpeller speller(keywords_);
    for (; count > 0; --count) {
      const std::uint8_t code = in_.Byte();
      // Checked after the read and before the spelling, so that a failed read adds no character.
      if (!in_.Ok() || !ConsumeCount(bytes_left, 1)) return false;
      pieces_.emplace_back(speller.Spell(code));
    }
    return true;
  }

  bool WriteNumber() {
    std::optional<std::string> text = FiveByteNumberText(in_.Take(kFiveByteNumberSize));
    return text && Write(std::move(*text));
  }

  // Nothing is written once the reader has passed the end of the RAM.
  bool Write(std::string text) {
    if (in_.Ok()) pieces_.emplace_back(FixedText{std::move(text)});
    return in_.Ok();
  }

  ByteReader in_;
  KeywordSet keywords_;
  ListingPieces pieces_;
};

}  // namespace

ListingItem DecodeVariable(ByteView memory, int address, KeywordSet keywords) {
  return VariableLister(ReaderAtAddress(memory, address), keywords).List();
}

}  // namespace mor
