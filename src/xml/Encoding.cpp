#include "xml/Encoding.h"

#include <algorithm>
#include <array>
#include <utility>

#include "support/Print.h"

namespace xml {
namespace {

using namespace std::literals;

constexpr std::string_view nulCharacter = "a NUL character is not allowed";

/// How the toolkit reads a file that starts with `start`.
struct Layout {
  std::string_view start;
  int width;  ///< Of a unit, in bytes.
  bool bigEndian;
  bool marked;  ///< Whether `start` is a byte-order mark, which is no character.
  bool utf8;
};

// A file that starts with none of these is read as UTF-8, unless it declares another encoding.
constexpr std::array<Layout, 10> layouts{{
    {"\0\0\xFE\xFF"sv, 4, true, true, false},
    {"\xFF\xFE\0\0"sv, 4, false, true, false},
    {"\0\0\0<"sv, 4, true, false, false},
    {"<\0\0\0"sv, 4, false, false, false},
    {"\xFE\xFF"sv, 2, true, true, false},
    {"\xFF\xFE"sv, 2, false, true, false},
    {"\0<\0?"sv, 2, true, false, false},
    {"<\0?\0"sv, 2, false, false, false},
    {"\x4C\x6F\xA7\x94"sv, 1, true, false, false},  // "<?xm" in EBCDIC
    {"\xEF\xBB\xBF"sv, 1, true, true, true},
}};
constexpr Layout otherSingleBytes{"", 1, true, false, false};

/// Where a character stands, as the toolkit counts: a line ends at LF, at CR LF or at CR, and a column is a unit of
/// UTF-16, so that a character above U+FFFF takes two.
struct Place {
  long line = 1;
  long column = 1;

  /// Steps past `code`, a character or a unit of UTF-16.
  void pass(char32_t code, bool beforeLineFeed) {
    if (code == '\n' || (code == '\r' && !beforeLineFeed)) {
      ++line;
      column = 1;
    } else if (code != '\r') {
      column += code > 0xFFFF ? 2 : 1;
    }
  }

  EncodingFault fault(std::string what) const { return {std::move(what), line, column}; }
};

/// The first NUL of `units`, in which each byte, or each unit of a wider layout, is a character or a part of one.
std::optional<EncodingFault> nulInUnits(std::string_view units, const Layout& layout) {
  const auto width = static_cast<std::size_t>(layout.width);
  if (width == 1 && units.find('\0') == units.npos) return std::nullopt;
  const auto unitAt = [&](std::size_t start) {
    char32_t unit = 0;
    for (std::size_t i = 0; i < width; ++i) {
      unit |= char32_t{static_cast<unsigned char>(units[start + i])} << 8 * (layout.bigEndian ? width - 1 - i : i);
    }
    return unit;
  };
  Place place;
  for (std::size_t start = 0; start + width <= units.size(); start += width) {
    const char32_t unit = unitAt(start);
    if (unit == 0) return place.fault(std::string(nulCharacter));
    const bool beforeLineFeed = start + 2 * width <= units.size() && unitAt(start + width) == '\n';
    place.pass(unit, beforeLineFeed);
  }
  return std::nullopt;
}

/// `value` in upper-case hexadecimal, with at least `digits` digits.
std::string hex(char32_t value, int digits) {
  std::string text;
  for (; value > 0 || digits > 0; value >>= 4, --digits) text.insert(text.begin(), "0123456789ABCDEF"[value & 0xF]);
  return text;
}

std::string codePoint(char32_t code) { return "U+" + hex(code, 4); }

/// "0xED 0xA0 0x80".
std::string hexBytes(std::string_view bytes) {
  std::string text;
  for (const char byte : bytes) text += (text.empty() ? "0x" : " 0x") + hex(static_cast<unsigned char>(byte), 2);
  return text;
}

/// The character that starts `bytes`, which are not empty: its code and its length in bytes, or why they are no
/// UTF-8.
struct Decoded {
  char32_t code = 0;
  std::size_t length = 1;
  std::string fault;
};

Decoded decodeUtf8(std::string_view bytes) {
  const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byteAt(0);
  if (lead < 0x80) return {lead, 1, {}};
  const std::size_t length = 2 + (lead >= 0xE0 ? 1 : 0) + (lead >= 0xF0 ? 1 : 0);
  const auto invalidByte = [&] { return Decoded{0, 1, "invalid UTF-8 byte 0x" + hex(lead, 2)}; };
  if (lead < 0xC0 || lead >= 0xF8) return invalidByte();  // it continues a character, or starts none
  char32_t code = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if (i == bytes.size() || (byteAt(i) & 0xC0) != 0x80) return invalidByte();  // the character is cut short
    code = code << 6 | (byteAt(i) & 0x3F);
  }
  const auto invalidSequence = [&](const auto&... why) {
    return Decoded{0, length, trv::concat("invalid UTF-8 sequence ", hexBytes(bytes.substr(0, length)), ": ", why...)};
  };
  constexpr std::array<char32_t, 5> leastOfLength{0, 0, 0x80, 0x800, 0x10000};
  if (code < leastOfLength[length]) return invalidSequence("an overlong form of ", codePoint(code));
  if (code >= 0xD800 && code < 0xE000) return invalidSequence("the surrogate ", codePoint(code), ", no character");
  if (code > 0x10FFFF) return invalidSequence(codePoint(code), ", above U+10FFFF");
  return {code, length, {}};
}

std::optional<EncodingFault> faultInUtf8(std::string_view bytes) {
  Place place;
  for (std::size_t start = 0; start < bytes.size();) {
    const Decoded character = decodeUtf8(bytes.substr(start));
    if (!character.fault.empty()) return place.fault(character.fault);
    if (character.code == 0) return place.fault(std::string(nulCharacter));
    start += character.length;
    place.pass(character.code, start < bytes.size() && bytes[start] == '\n');
  }
  return std::nullopt;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

/// `text` after the blanks that start it.
std::string_view unblanked(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  return text;
}

bool equalsIgnoringCase(std::string_view text, std::string_view upperCase) {
  return std::ranges::equal(text, upperCase, {}, [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; });
}

/// Whether a file of one-byte units is read as UTF-8: its XML declaration, if it has one, names no encoding, or
/// names UTF-8. A declaration that cannot be read so goes to the toolkit, which says what is wrong with it.
bool readAsUtf8(std::string_view bytes) {
  constexpr std::string_view open = "<?xml";
  if (!bytes.starts_with(open) || bytes.size() == open.size() || !isBlank(bytes[open.size()])) return true;
  const std::size_t end = bytes.find("?>");
  if (end == bytes.npos) return false;
  std::string_view declaration = bytes.substr(0, end);
  constexpr std::string_view name = "encoding";
  const std::size_t found = declaration.find(name);
  if (found == declaration.npos) return true;
  declaration = unblanked(declaration.substr(found + name.size()));
  if (!declaration.starts_with('=')) return false;
  declaration = unblanked(declaration.substr(1));
  if (!declaration.starts_with('"') && !declaration.starts_with('\'')) return false;
  const std::size_t close = declaration.find(declaration.front(), 1);
  return close != declaration.npos && equalsIgnoringCase(declaration.substr(1, close - 1), "UTF-8");
}

}  // namespace

std::optional<EncodingFault> encodingFault(std::string_view bytes) {
  const auto* const found = std::ranges::find_if(layouts, [&](const Layout& l) { return bytes.starts_with(l.start); });
  if (found == layouts.end()) return readAsUtf8(bytes) ? faultInUtf8(bytes) : nulInUnits(bytes, otherSingleBytes);
  const std::string_view units = bytes.substr(found->marked ? found->start.size() : 0);
  return found->utf8 ? faultInUtf8(units) : nulInUnits(units, *found);
}

}  // namespace xml
