// UTF-8, the engine's one text encoding: decoding, encoding, counting and stepping by character.
//
// Bad bytes (a sequence broken off or interrupted, an overlong form, a surrogate, a value past
// U+10FFFF, a stray continuation byte) make up "broken" characters: each longest start of a
// sequence that cannot be completed is one, as Unicode recommends. Each use has one policy:
//   - drawn and measured text shows a broken character as U+FFFD (decodeOrReplacement);
//   - typed, pasted and set text of input fields drops them, with control characters (printable);
//   - validators refuse text that holds one (utf16Length gives nothing);
//   - messages quote their bytes, so that a log line stays one line of plain text (oneLine);
//   - typewriter and reveal effects step by character, a stray byte counting as one of its own
//     (nextCharacter, previousCharacter, characterCount cut only before non-continuation bytes).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

struct Decoded {
  char32_t codePoint = kReplacementCharacter;  // U+FFFD when broken
  std::size_t length = 1;                      // bytes, at least one
  bool valid = false;
};
// The character starting at `offset`, which must be below text.size().
[[nodiscard]] Decoded decodeAt(std::string_view text, std::size_t offset);

// Decodes the character at `pos` and moves past it; false, leaving `codePoint`, when it is broken.
[[nodiscard]] bool decode(std::string_view text, std::size_t& pos, char32_t& codePoint);
// The character at `offset`, which moves past it; U+FFFD for a broken one.
[[nodiscard]] char32_t decodeOrReplacement(std::string_view text, std::size_t& offset);
void append(std::string& out, char32_t codePoint);

// The valid characters of `text`, without control characters (below U+0020, and U+007F).
std::string printable(std::string_view text);
// Text fit for one line of a message: control characters (escape sequences' included) and line
// breaks become <U+000A>, bytes that are not UTF-8 <0xFF>; other text stays as it is.
std::string oneLine(std::string_view text);
// The length in UTF-16 code units (a character past U+FFFF counts two), as text fields on the
// phone platforms count it; nothing when the text holds a broken character.
std::optional<std::size_t> utf16Length(std::string_view text);

// Characters, counting each byte that does not continue a sequence as the start of one.
std::size_t characterCount(std::string_view text);
// Byte offset of character `index` (text.size() when past the end).
std::size_t offsetOf(std::string_view text, std::size_t index);
// The offset just past the character that starts at `offset` (text.size() at the end).
std::size_t nextCharacter(std::string_view text, std::size_t offset);
// The offset at which the character that ends at `offset` starts (0 at the start).
std::size_t previousCharacter(std::string_view text, std::size_t offset);

}  // namespace engine::utf8
