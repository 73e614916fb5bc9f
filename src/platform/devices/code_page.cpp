/*
 * Translates between code page 437 and Unicode through two tables indexed by code, with ASCII
 * passing straight through. Utf8Of encodes what UnicodeOf finds, while CodePageOf searches only
 * ASCII and the high table, so the pictures of control codes do not translate back.
 */
#include "platform/devices/code_page.h"

#include <cstddef>
#include <string_view>

namespace mor {
namespace {

constexpr std::u32string_view kControlPictures = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
constexpr std::uint8_t kDeleteCode = 127;
constexpr char32_t kDeletePicture = U'⌂';
constexpr std::uint8_t kFirstHighCode = 128;
constexpr std::u32string_view kHighCharacters =
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(kControlPictures.size() == ' ' && kHighCharacters.size() == 128);

char Utf8Tail(char32_t bits) { return static_cast<char>(0x80 | (bits & 0x3F)); }

}  // namespace

char32_t UnicodeOf(std::uint8_t code) {
  if (code < kControlPictures.size()) return kControlPictures[code];
  if (code >= kFirstHighCode) return kHighCharacters[code - kFirstHighCode];
  return code == kDeleteCode ? kDeletePicture : code;
}

std::string Utf8Of(std::uint8_t code) {
  const char32_t point = UnicodeOf(code);
  // Three bytes are enough, as every character in the tables lies below 0x10000. Code 128 is
  // U+00C7 and becomes C3 87.
  if (point < 0x80) return {static_cast<char>(point)};
  if (point < 0x800) return {static_cast<char>(0xC0 | point >> 6), Utf8Tail(point)};
  return {static_cast<char>(0xE0 | point >> 12), Utf8Tail(point >> 6), Utf8Tail(point)};
}

std::optional<std::uint8_t> CodePageOf(char32_t character) {
  if (character >= ' ' && character < kDeleteCode) return static_cast<std::uint8_t>(character);
  // The place in the table is the code less 128: é is found at 2 and gives 130.
  const std::size_t place = kHighCharacters.find(character);
  if (place == std::u32string_view::npos) return std::nullopt;
  return static_cast<std::uint8_t>(kFirstHighCode + place);
}

}  // namespace mor
