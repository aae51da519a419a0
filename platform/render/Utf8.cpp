/*
 * Reads one character by taking its length from the lead byte and then adding six bits from each
 * following byte, checking each before it is consumed.
 */
#include "platform/render/Utf8.h"

namespace engine {

char32_t decodeUtf8(std::string_view text, std::size_t& offset) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(offset++);
  if (lead < 0x80) return lead;
  int length;
  char32_t value;
  // Bounds for the second byte rule out overlong forms, surrogates and values past U+10FFFF.
  unsigned char low = 0x80, high = 0xBF;
  // C0 and C1 are left out because they could only begin overlong forms.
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
    return kReplacementCharacter;
  }
  for (int i = 1; i < length; ++i) {
    if (offset >= text.size()) return kReplacementCharacter;
    unsigned char next = byte(offset);
    // The offset stays on the offending byte, so the next call reads it as a new lead.
    if (next < low || next > high) return kReplacementCharacter;
    // Only the second byte has narrowed bounds.
    low = 0x80, high = 0xBF;
    // For E2 82 AC the value goes from 0x2 to 0x82 to 0x20AC.
    value = (value << 6) | (next & 0x3F);
    ++offset;
  }
  return value;
}

}  // namespace engine
