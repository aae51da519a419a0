// Stepping through UTF-8 text one character (code point) at a time, so that typing and revealing
// never show half a character. A byte that belongs to no valid sequence counts as a character of
// its own; nothing here fails.
#pragma once

#include <cstddef>
#include <string_view>

namespace DeziDUzadu::utf8 {

std::size_t characterCount(std::string_view text);
// The offset just past the character that starts at `offset` (text.size() at the end).
std::size_t nextCharacter(std::string_view text, std::size_t offset);
// The offset at which the character that ends at `offset` starts (0 at the start).
std::size_t previousCharacter(std::string_view text, std::size_t offset);

}  // namespace DeziDUzadu::utf8
