// Decoding UTF-8 one character at a time, never failing.
#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The character starting at `offset`, which moves past it. Bytes that are not valid UTF-8 read as
// U+FFFD: a broken sequence's longest valid-so-far prefix as one, any other stray byte as one each.
// `offset` must be below text.size().
char32_t decodeUtf8(std::string_view text, std::size_t& offset);

}  // namespace engine
