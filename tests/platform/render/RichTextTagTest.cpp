/*
 * Pins down the grammar of rich text tags by running the parser over tables of short strings. The
 * first two tests cover whole tags, accepted and rejected, and the last covers the colour values a
 * tag can carry. A result that converts to false means the text is no tag.
 */
#include "platform/render/detail/RichTextTag.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Kind = RichTextTag::Kind;

TEST(RichTextTag, ReadsKnownTags) {
  struct Case {
    const char* text;
    Kind kind;
    bool closing;
    std::size_t length;
  };
  // The length counts the brackets and quotes but not the text that follows: "<size=20>x" gives 9.
  const Case cases[] = {
      {"<b>bold", Kind::bold, false, 3},        {"</b>", Kind::bold, true, 4},
      {"<i>", Kind::italic, false, 3},          {"</i>", Kind::italic, true, 4},
      {"<size=20>x", Kind::size, false, 9},     {"</size>", Kind::size, true, 7},
      {"<color=red>", Kind::color, false, 11},  {"</color>", Kind::color, true, 8},
      {"<color='green'>", Kind::color, false, 15}, {"<color=\"blue\">", Kind::color, false, 14},
  };
  for (const Case& c : cases) {
    auto tag = parseRichTextTag(c.text);
    ASSERT_TRUE(tag) << c.text;
    EXPECT_EQ(tag->kind, c.kind) << c.text;
    EXPECT_EQ(tag->closing, c.closing) << c.text;
    EXPECT_EQ(tag->length, c.length) << c.text;
  }
  EXPECT_FLOAT_EQ(parseRichTextTag("<size=12.5>")->size, 12.5f);
  // The name green means a channel of 128, not 255.
  EXPECT_EQ(parseRichTextTag("<color='green'>")->color, (Color{0, 128 / 255.0f, 0, 1}));
}

TEST(RichTextTag, MalformedOrUnknownTagsAreNotTags) {
  // Names are lower case without spaces, closing tags take no value, quotes must be paired, and a
  // size must be a finite positive number with nothing after it and within a limit that 99999
  // exceeds.
  for (const char* text : {"<", "<b", "<>", "<u>", "<bold>", "<b=1>", "< b>", "<B>", "</u>",
                           "<color>", "<color=>", "<color=nocolor>", "<color='red>", "<color=#12345>",
                           "<color=#GGGGGG>", "<color=#1234567890>", "</color=red>", "<size>", "<size=0>",
                           "<size=-3>", "<size=big>", "<size=12px>", "<size=inf>", "<size=nan>", "<size=99999>"})
    EXPECT_FALSE(parseRichTextTag(text)) << text;
}

TEST(RichTextTag, ColorValues) {
  struct Case {
    const char* value;
    Color expected;
  };
  const Case cases[] = {
      {"white", {1, 1, 1, 1}},
      {"black", {0, 0, 0, 1}},
      {"red", {1, 0, 0, 1}},
      {"yellow", {1, 1, 0, 1}},
      {"grey", {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}},
      {"gray", {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}},
      {"orange", {1, 165 / 255.0f, 0, 1}},
      {"#FF8000", {1, 128 / 255.0f, 0, 1}},
      {"#ff800080", {1, 128 / 255.0f, 0, 128 / 255.0f}},
  };
  // Compared exactly, so expected channels are written as n / 255.0f. Six hex digits imply alpha
  // 1; eight carry it last, as 80 does for 128.
  for (const Case& c : cases) EXPECT_EQ(parseColorValue(c.value), c.expected) << c.value;
  // Some of these, such as cyan and brown, are only checked to be known; their values are not
  // fixed here.
  for (const char* name : {"black", "white", "red", "green", "blue", "yellow", "cyan", "magenta", "orange", "grey",
                           "gray", "purple", "brown"})
    EXPECT_TRUE(parseColorValue(name)) << name;
}

}  // namespace
}  // namespace engine
