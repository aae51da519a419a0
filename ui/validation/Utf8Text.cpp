/*
 * Walks the text once and stops at the first malformed sequence, so validity and length come from
 * the same pass. Empty text is valid, with length 0.
 */
#include "ui/validation/Utf8Text.h"

#include "platform/ui/Utf8.h"

namespace DeziDUzadu {

bool isValidUtf8(std::string_view text) { return utf16Length(text).has_value(); }

std::optional<std::size_t> utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    if (static_cast<unsigned char>(text[pos]) < 0x80) {  // most input is ASCII: skip the decoder
      ++pos;
      ++units;
      continue;
    }
    char32_t codePoint;
    if (!engine::ui::utf8::decode(text, pos, codePoint)) return std::nullopt;
    // "a" followed by U+1F600 gives 1 + 2 = 3.
    units += codePoint > 0xFFFF ? 2 : 1;
  }
  return units;
}

}  // namespace DeziDUzadu
