// UTF-8 as the text controls need it: code points, never bytes, so that editing never splits
// a character; invalid sequences are found and dropped.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::ui::utf8 {

// Decodes the code point at `pos` and moves past it. On an invalid sequence returns false and
// moves past its first byte.
bool decode(std::string_view text, std::size_t& pos, char32_t& codePoint);
void append(std::string& out, char32_t codePoint);
// The valid code points of `text`, without control characters (below U+0020, and U+007F).
std::string printable(std::string_view text);
// Code points in valid UTF-8 text.
std::size_t length(std::string_view text);
// Byte offset of code point `index` (the end when past it).
std::size_t offsetOf(std::string_view text, std::size_t index);

}  // namespace engine::ui::utf8
