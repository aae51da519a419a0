// Decoding, encoding and measuring UTF-8 by code point.
#include "platform/ui/Utf8.h"

namespace engine::ui::utf8 {

// The caller must pass a pos below text.size(), because the lead byte is read without a check.
// codePoint is written only on success.
bool decode(std::string_view text, std::size_t& pos, char32_t& codePoint) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  auto invalid = [&] {
    ++pos;
    return false;
  };
  unsigned char lead = byte(pos);
  std::size_t extra;
  char32_t cp;
  if (lead < 0x80)
    extra = 0, cp = lead;
  else if ((lead & 0xE0) == 0xC0)
    extra = 1, cp = lead & 0x1F;
  else if ((lead & 0xF0) == 0xE0)
    extra = 2, cp = lead & 0x0F;
  else if ((lead & 0xF8) == 0xF0)
    extra = 3, cp = lead & 0x07;
  else
    return invalid();
  // pos + extra is the index of the last byte needed, so a sequence cut off by the end of the text
  // is refused before it is read.
  if (pos + extra >= text.size()) return invalid();
  for (std::size_t i = 1; i <= extra; ++i) {
    if ((byte(pos + i) & 0xC0) != 0x80) return invalid();
    // Each continuation byte adds six bits: E2 82 AC starts with 2, becomes 0x82 and ends as
    // 0x20AC.
    cp = (cp << 6) | (byte(pos + i) & 0x3F);
  }
  // Overlong forms, surrogates and values past Unicode are not characters.
  static constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
  // smallest is indexed by the number of continuation bytes: C0 80 gives 0 with one of them, below
  // 0x80, and is refused.
  if (cp < smallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return invalid();
  pos += extra + 1;
  codePoint = cp;
  return true;
}

// The value is not checked here, so callers pass only valid code points, as printable does with
// what decode accepted.
void append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    char32_t cp;
    // A failed decode has still moved pos by one byte, so the loop ends, and cp is not read then.
    if (decode(text, pos, cp) && cp >= 0x20 && cp != 0x7F) append(out, cp);
  }
  return out;
}

std::size_t length(std::string_view text) {
  std::size_t n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

std::size_t offsetOf(std::string_view text, std::size_t index) {
  std::size_t pos = 0;
  // index counts down only at bytes that start a character: in C3 A9 61, index 1 passes C3, skips
  // A9 and returns 2.
  for (; pos < text.size(); ++pos)
    if ((static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80 && index-- == 0) return pos;
  return text.size();
}

}  // namespace engine::ui::utf8
