/*
 * Pins down how UTF-8 text is decoded, encoded, measured and shown, above all when its bytes are
 * broken. Most tests run a table of inputs through one or more functions and name the failing row.
 * Decoding goes through a helper that walks the text by a byte offset, and the encoding test uses
 * the same helper to read back what it appended.
 */
#include "platform/core/Utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

std::u32string decodeAll(std::string_view text) {
  std::u32string out;
  // The loop has no step of its own: the decoder moves the offset past what it read, and would
  // have to move it even for a bad byte or the loop would never end.
  for (std::size_t offset = 0; offset < text.size();) out += utf8::decodeOrReplacement(text, offset);
  return out;
}

TEST(Utf8, DecodesValidText) {
  EXPECT_EQ(decodeAll("Az"), U"Az");
  EXPECT_EQ(decodeAll("\xC3\xA9"), U"\u00E9");
  EXPECT_EQ(decodeAll("\xE2\x82\xAC!"), U"\u20AC!");
  EXPECT_EQ(decodeAll("\xF0\x9F\x99\x82"), U"\U0001F642");
  EXPECT_EQ(decodeAll("\xF4\x8F\xBF\xBF"), U"\U0010FFFF");
}

TEST(Utf8, InvalidBytesReadAsReplacementCharacters) {
  struct Case {
    const char* name;
    std::string bytes;
    std::u32string expected;
  };
  // A sequence that starts well but is cut short gives one replacement for all its bytes, as E2 82
  // does. Where the second byte can never follow the first, as in E0 80 AF, each byte gives its
  // own. The literal before "b" is split because \x80b would be read as a single escape.
  const Case cases[] = {
      {"stray continuation", "a\x80" "b", U"a\uFFFDb"},
      {"invalid lead", "\xFF\xFE", U"\uFFFD\uFFFD"},
      {"truncated at end", "a\xE2\x82", U"a\uFFFD"},
      {"interrupted sequence", "\xE2\x82z", U"\uFFFDz"},
      {"overlong form", "\xC0\xAF", U"\uFFFD\uFFFD"},
      {"overlong three bytes", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
      {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"nul is a character", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
  };
  for (const Case& c : cases) EXPECT_EQ(decodeAll(c.bytes), c.expected) << c.name;
}

// The same broken bytes under each use's policy: dropped from edited text, refused by validators,
// and kept whole by the reveal effects, which cut only before bytes that start a character.
TEST(Utf8, EachUseHasItsPolicyForBrokenBytes) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string printable;
    std::optional<std::size_t> utf16;
    std::size_t characters;
  };
  // In the first row the character past U+FFFF takes two UTF-16 units, so with the "a" the length
  // is 3 while the characters are 2. In the last row A0 and 80 look like continuation bytes, so
  // only ED counts as a start.
  const Case cases[] = {
      {"valid, past U+FFFF", "a\xF0\x9F\x99\x82", "a\xF0\x9F\x99\x82", 3, 2},
      {"control characters", "a\tb\x7F", "ab", 4, 4},
      {"stray continuation", "a\x80" "b", "ab", std::nullopt, 2},  // it stays with the "a"
      {"interrupted sequence", "\xE2\x82z", "z", std::nullopt, 2},
      {"surrogate", "\xED\xA0\x80", "", std::nullopt, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(utf8::printable(c.bytes), c.printable) << c.name;
    EXPECT_EQ(utf8::utf16Length(c.bytes), c.utf16) << c.name;
    EXPECT_EQ(utf8::characterCount(c.bytes), c.characters) << c.name;
  }
}

TEST(Utf8, EncodesWhatItDecodesAndStepsByCharacter) {
  std::string text;
  for (char32_t c : {U'A', U'\u00E9', U'\u20AC', U'\U0001F642'}) utf8::append(text, c);
  EXPECT_EQ(text, "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x99\x82");
  EXPECT_EQ(decodeAll(text), U"A\u00E9\u20AC\U0001F642");
  // The characters start at bytes 0, 1, 3 and 6 of 10. Index 2 is therefore byte 3, and an index
  // past the last character gives the end of the text.
  EXPECT_EQ(utf8::offsetOf(text, 2), 3u);
  EXPECT_EQ(utf8::offsetOf(text, 9), text.size());
  EXPECT_EQ(utf8::nextCharacter(text, 3), 6u);
  EXPECT_EQ(utf8::previousCharacter(text, text.size()), 6u);
}

TEST(Utf8, OneLineKeepsTextAndWritesOutLineBreaksControlsAndStrayBytes) {
  struct Case {
    std::string text;
    std::string shown;
  };
  // A valid character that would break or disturb the line is written as its code point, so C2 85
  // becomes one <U+0085>. Bytes that form no character are written one by one, even the two of a
  // cut sequence.
  const Case cases[] = {
      {"Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x9A\x80 plain", "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x9A\x80 plain"},
      {"a\nb\r\tc", "a<U+000A>b<U+000D><U+0009>c"},
      {"\x1B[31mred", "<U+001B>[31mred"},
      {std::string("nul\0end", 7), "nul<U+0000>end"},
      {"del\x7F", "del<U+007F>"},
      {"next\xC2\x85line", "next<U+0085>line"},
      {"line\xE2\x80\xA8para\xE2\x80\xA9", "line<U+2028>para<U+2029>"},
      {"Caf\xE9!", "Caf<0xE9>!"},
      {"\xC0\xAF", "<0xC0><0xAF>"},              // an overlong '/'
      {"\xED\xA0\x80", "<0xED><0xA0><0x80>"},    // a surrogate
      {"\xF4\x90\x80\x80", "<0xF4><0x90><0x80><0x80>"},  // beyond U+10FFFF
      {"cut \xE2\x82", "cut <0xE2><0x82>"},
  };
  for (const Case& c : cases) EXPECT_EQ(utf8::oneLine(c.text), c.shown) << c.shown;
}

}  // namespace
}  // namespace engine
