/*
 * Turns UTF-8 bytes into code points and back. All validation sits in decodeAt, and the functions
 * that decode text build on it, each with its own answer to broken bytes. Counting and stepping by
 * character look only for continuation bytes, so they can differ from decodeAt on broken text: two
 * stray 0x80 bytes are two broken characters there but one step here.
 */
#include "platform/core/Utf8.h"

namespace engine::utf8 {
namespace {

// Continuation bytes (10xxxxxx) never start a character, so cutting before any other byte keeps
// every valid sequence whole.
bool continues(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Writes the lowest `digits` hex digits, highest first, and closes the bracket that the prefix
// opened: "<U+", 0x0A and 4 give <U+000A>.
std::string hexCode(const char* prefix, char32_t value, int digits) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out = prefix;
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += kDigits[(value >> shift) & 0xF];
  return out + '>';
}

}  // namespace

Decoded decodeAt(std::string_view text, std::size_t offset) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(offset);
  if (lead < 0x80) return {lead, 1, true};
  std::size_t length;
  char32_t value;
  // Bounds for the second byte rule out overlong forms, surrogates and values past U+10FFFF.
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, value = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, value = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    // Stray continuation bytes end here, as do C0 and C1, which could only start overlong forms,
    // and F5 and above. The default result is one broken byte long, so callers still move on.
    return {};
  }
  for (std::size_t i = 1; i < length; ++i) {
    // The length of a broken character covers only the bytes that fitted. The byte that interrupts
    // it is read again as a new start: E2 82 41 gives a broken character of length 2, then "A".
    if (offset + i >= text.size()) return {kReplacementCharacter, i, false};
    const unsigned char next = byte(offset + i);
    if (next < low || next > high) return {kReplacementCharacter, i, false};
    low = 0x80, high = 0xBF;
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    value = (value << 6) | (next & 0x3F);
  }
  return {value, length, true};
}

// The position moves even past a broken character, so loops over bad text still end.
bool decode(std::string_view text, std::size_t& pos, char32_t& codePoint) {
  const Decoded d = decodeAt(text, pos);
  pos += d.length;
  if (d.valid) codePoint = d.codePoint;
  return d.valid;
}

char32_t decodeOrReplacement(std::string_view text, std::size_t& offset) {
  const Decoded d = decodeAt(text, offset);
  offset += d.length;
  return d.codePoint;
}

// Ranges are not checked, so the caller must pass a valid character. U+20AC becomes E2 82 AC.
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
    // The code point is set only when decode succeeds, so that test must come first.
    if (decode(text, pos, cp) && cp >= 0x20 && cp != 0x7F) append(out, cp);
  }
  return out;
}

std::string oneLine(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const Decoded d = decodeAt(text, 0);
    const char32_t code = d.codePoint;
    const bool control = code < 0x20 || (code >= 0x7F && code < 0xA0) || code == 0x2028 || code == 0x2029;
    // A broken character carries U+FFFD, which valid text may hold too, so only the flag tells
    // them apart.
    if (!d.valid) {
      for (std::size_t i = 0; i < d.length; ++i) out += hexCode("<0x", static_cast<unsigned char>(text[i]), 2);
    } else if (control) {
      // Four digits are enough, as the highest code treated as a control is U+2029.
      out += hexCode("<U+", code, 4);
    } else {
      out.append(text.substr(0, d.length));
    }
    text.remove_prefix(d.length);
  }
  return out;
}

std::optional<std::size_t> utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    if (static_cast<unsigned char>(text[pos]) < 0x80) {  // most input is ASCII: skip the decoder
      ++pos;
      ++units;
      continue;
    }
    char32_t codePoint;
    if (!decode(text, pos, codePoint)) return std::nullopt;
    units += codePoint > 0xFFFF ? 2 : 1;
  }
  return units;
}

std::size_t characterCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t offset = 0; offset < text.size(); offset = nextCharacter(text, offset)) ++count;
  return count;
}

std::size_t offsetOf(std::string_view text, std::size_t index) {
  std::size_t offset = 0;
  for (; offset < text.size() && index > 0; --index) offset = nextCharacter(text, offset);
  return offset;
}

std::size_t nextCharacter(std::string_view text, std::size_t offset) {
  if (offset >= text.size()) return text.size();
  do ++offset;
  while (offset < text.size() && continues(text[offset]));
  return offset;
}

std::size_t previousCharacter(std::string_view text, std::size_t offset) {
  if (offset > text.size()) offset = text.size();
  if (offset == 0) return 0;
  // The first step is taken unconditionally, so the result is below the given offset even when
  // that offset lies inside a character.
  do --offset;
  while (offset > 0 && continues(text[offset]));
  return offset;
}

}  // namespace engine::utf8
