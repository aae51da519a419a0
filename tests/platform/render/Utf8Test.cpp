/*
 * Decodes whole byte strings one character at a time and compares the code points. Valid sequences
 * must decode exactly, and broken ones must give replacement characters without losing the valid
 * text around them.
 */
#include "platform/render/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

std::u32string decodeAll(std::string_view text) {
  std::u32string out;
  // The decoder moves the offset forward itself; a call that left it in place would make this loop
  // endless.
  for (std::size_t offset = 0; offset < text.size();) out += decodeUtf8(text, offset);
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
  // A sequence that starts well but is cut short gives one replacement character. Where the second
  // byte cannot follow the lead, as in E0 80 AF, the lead is refused alone and the remaining bytes
  // count one by one, giving three.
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

}  // namespace
}  // namespace engine
