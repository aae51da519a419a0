/*
 * Checks how marked-up text becomes lines, carets and glyph quads, and how the font library falls
 * back when a font cannot be used. Most tests follow one path: take settings for the default font,
 * build or measure a text, then compare character counts, sizes, caret corners or drawn vertices.
 * Many expected numbers come from measuring shorter texts and from the font's own line height, so
 * they do not tie the tests to fixed glyph widths. Drawing goes through the fixture's atlas, which
 * rests on its texture store. The font library tests use libraries and log captures of their own.
 */
#include "platform/render/detail/TextLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/render/detail/FontLibrary.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

class TextLayoutTest : public ::testing::Test {
 protected:
  TextSettings settings(float size = 20) {
    TextSettings s;
    s.font = &fonts.defaultFont();
    s.size = size;
    return s;
  }
  // Each drawn glyph's colour, in order.
  std::vector<Color> glyphColors(std::string_view text, const TextSettings& s) {
    TextLayout layout;
    layout.build(text, s, {0, 0, 1000, 100});
    DrawList list;
    layout.draw(list, {}, atlas);
    std::vector<Color> colors;
    // A glyph is a quad of four vertices, so a step of 4 takes one colour per glyph. Characters
    // without ink add no quad and would be missing from the result.
    for (std::size_t i = 0; i < list.vertices().size(); i += 4) colors.push_back(list.vertices()[i].color);
    return colors;
  }
  // Height of one line of the regular face; the tests state text heights as multiples of it.
  float lineHeight(float size) { return fonts.defaultFont().regular->lineMetrics(size).height(); }

  FontLibrary fonts;
  TextureStore textures;
  // Built over textures, so it has to stay declared after it: members are constructed in the order
  // of their declaration.
  GlyphAtlas atlas{textures};
};

const Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kWhite = Color::white();

TEST_F(TextLayoutTest, MarkupColoursNest) {
  // Closing the inner colour goes back to red, the colour around it, and not straight to white: d
  // is red again and e is white.
  EXPECT_EQ(glyphColors("a<color=red>b<color=#0000FF>c</color>d</color>e", settings()),
            (std::vector<Color>{kWhite, kRed, kBlue, kRed, kWhite}));
  TextSettings faded = settings();
  faded.color = Color{1, 1, 1, 0.5f};
  // The settings' alpha carries over to a markup colour, so red with alpha 1 is drawn with 0.5.
  // The tag is left open here and still applies.
  EXPECT_EQ(glyphColors("<color=red>a", faded), (std::vector<Color>{kRed.withAlpha(0.5f)}));
}

TEST_F(TextLayoutTest, MarkupThatDoesNotParseOrMatchShowsAsText) {
  struct Case {
    const char* text;
    std::size_t characters;
  };
  // The counts are of characters left once valid markup is taken out. A tag that fails stays as
  // text in full: the 12 characters of the tag with the colour nope, plus x, make 13. Closing tags
  // may cross, as in the italic and bold case, and still match their openers.
  const Case cases[] = {
      {"<b>x</b>", 1},          {"<color=red>x</color>", 1}, {"<size=30>x</size>", 1},
      {"<color=nope>x", 13},    {"</b>x", 5},                {"x</color>", 9},
      {"<b", 2},                {"<u>x</u>", 8},             {"<i><b>x</i></b>", 1},
      {"a < b > c", 9},
  };
  TextLayout layout;
  for (const Case& c : cases) {
    layout.build(c.text, settings(), {0, 0, 1000, 100});
    EXPECT_EQ(layout.characterCount(), c.characters) << c.text;
  }
  // With rich text off the same string keeps its tags: 3 + 1 + 4 = 8 characters.
  TextSettings plain = settings();
  plain.richText = false;
  layout.build("<b>x</b>", plain, {0, 0, 1000, 100});
  EXPECT_EQ(layout.characterCount(), 8u);
}

TEST_F(TextLayoutTest, SizeAndBoldChangeTheMeasure) {
  TextSettings s = settings(20);
  // A width of 0 sets no limit to the line, so these are the sizes of the unwrapped text.
  Vec2 plain = measureText("Hello", s, 0);
  EXPECT_GT(measureText("<b>Hello</b>", s, 0).x, plain.x);
  Vec2 big = measureText("<size=40>Hello</size>", s, 0);
  EXPECT_NEAR(big.x, plain.x * 2, 2);
  // The line takes its height from the tag's size 40, not from the 20 in the settings.
  EXPECT_NEAR(big.y, lineHeight(40), 0.01);
}

TEST_F(TextLayoutTest, InvalidUtf8ShowsReplacementCharacters) {
  TextLayout layout;
  // FF is one bad byte and E2 82 a sequence cut short, which together count as one, so the five
  // characters are a, two replacements, the space and b. The space also ends the hex escape, which
  // would otherwise take in the b as another digit.
  layout.build("a\xFF\xE2\x82 b", settings(), {0, 0, 1000, 100});
  EXPECT_EQ(layout.characterCount(), 5u);
  DrawList list;
  layout.draw(list, {}, atlas);
  EXPECT_EQ(list.vertices().size(), 4u * 4);  // a, two U+FFFD, b; the space has no ink
}

TEST_F(TextLayoutTest, MeasuresLinesAndSpacing) {
  TextSettings s = settings(20);
  float one = lineHeight(20);
  EXPECT_NEAR(measureText("Hello", s, 0).y, one, 0.01);
  EXPECT_NEAR(measureText("Hello\nWorld", s, 0).y, 2 * one, 0.01);
  s.lineSpacing = 1.5f;
  // Spacing scales the step to a following line but not the first line itself: 1 + 1.5 = 2.5 here,
  // and 1 + 2 * 1.5 = 4 for the three lines below.
  EXPECT_NEAR(measureText("Hello\nWorld", s, 0).y, 2.5f * one, 0.01);
  EXPECT_NEAR(measureText("a\n\n", s, 0).y, 4 * one, 0.01);  // three lines, the empty ones too
  // An empty text is still one line tall, though it has no width.
  EXPECT_NEAR(measureText("", s, 0).y, one, 0.01);
  EXPECT_EQ(measureText("", s, 0).x, 0);
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndBreaksLongWords) {
  TextSettings s = settings(20);
  float word = measureText("word", s, 0).x;
  float two = measureText("word word", s, 0).x;
  TextLayout exact;
  exact.build("word word", s, {0, 0, two, 100});  // its own width: still one line
  EXPECT_NEAR(exact.size().y, lineHeight(20), 0.01);
  // Two words fit and the third moves down. The width comes out as that of two words, so the space
  // at the break is not counted.
  Vec2 wrapped = measureText("word word word", s, two + 1);
  EXPECT_NEAR(wrapped.x, two, 0.01);
  EXPECT_NEAR(wrapped.y, 2 * lineHeight(20), 0.01);
  // Room for four letters and a pixel to spare, so the twelve letters take three lines.
  Vec2 narrow = measureText("wordwordword", s, word + 1);  // no space: breaks inside the word
  EXPECT_LE(narrow.x, word + 1);
  EXPECT_NEAR(narrow.y, 3 * lineHeight(20), 0.01);
  s.wrap = false;
  TextLayout layout;
  layout.build("word word word", s, {0, 0, word, 100});
  EXPECT_GT(layout.size().x, two);  // overflow keeps one line
}

TEST_F(TextLayoutTest, AlignsWithinTheRect) {
  TextSettings s = settings(20);
  Vec2 size = measureText("Hi", s, 0);
  Rect rect{10, 20, 200, 100};
  struct Case {
    TextAlignment alignment;
    float left, bottom;  // the text block's corner
  };
  // The rect spans x 10 to 210 and y 20 to 120, with y growing upwards. Upper text therefore has
  // its bottom at 120 less its height, and the centres lie at x 110 and y 70.
  const Case cases[] = {
      {TextAlignment::upperLeft, 10, 120 - size.y},
      {TextAlignment::upperCenter, 110 - size.x / 2, 120 - size.y},
      {TextAlignment::middleRight, 210 - size.x, 70 - size.y / 2},
      {TextAlignment::lowerLeft, 10, 20},
      {TextAlignment::lowerCenter, 110 - size.x / 2, 20},
      {TextAlignment::lowerRight, 210 - size.x, 20},
  };
  TextLayout layout;
  for (const Case& c : cases) {
    s.alignment = c.alignment;
    layout.build("Hi", s, rect);
    // With a single line, the caret before the first character stands at the block's bottom-left
    // corner and is as tall as the block.
    Caret start = layout.caret(0);
    EXPECT_NEAR(start.bottom.x, c.left, 1) << static_cast<int>(c.alignment);
    EXPECT_NEAR(start.bottom.y, c.bottom, 1) << static_cast<int>(c.alignment);
    EXPECT_NEAR(start.height, size.y, 0.01);
  }
}

TEST_F(TextLayoutTest, CaretFollowsCharactersAndLines) {
  TextSettings s = settings(20);
  TextLayout layout;
  // The line feed counts as a character: a is 0, b is 1, the line feed 2, c 3 and d 4, which makes
  // 5 the place after the last one.
  layout.build("ab\ncd", s, {0, 0, 500, 100});
  float a = measureText("a", s, 0).x, ab = measureText("ab", s, 0).x;
  EXPECT_NEAR(layout.caret(0).bottom.x, 0, 1);
  EXPECT_NEAR(layout.caret(1).bottom.x, a, 1);
  EXPECT_NEAR(layout.caret(2).bottom.x, ab, 1);  // before the line feed: end of the first line
  Caret third = layout.caret(3);
  EXPECT_NEAR(third.bottom.x, 0, 1);
  EXPECT_NEAR(layout.caret(2).bottom.y - third.bottom.y, lineHeight(20), 1);
  // An index past the end is held to the end, so 99 gives the same x as 5.
  EXPECT_NEAR(layout.caret(99).bottom.x, layout.caret(5).bottom.x, 0.01);
  layout.build("ab\n", s, {0, 0, 500, 100});
  EXPECT_NEAR(layout.caret(3).bottom.x, 0, 1);  // after a final line feed: the empty next line
  EXPECT_LT(layout.caret(3).bottom.y, layout.caret(2).bottom.y);
}

TEST_F(TextLayoutTest, GlyphsLandOnWholePixelsUnderATranslation) {
  TextLayout layout;
  // The rect and the translation both have fractions, and their sums do too: 0.3 + 5.25 = 5.55 and
  // 0.6 + 7.5 = 8.1. Corners that are whole numbers must have been rounded after the transform.
  layout.build("Hello", settings(17), {0.3f, 0.6f, 200, 40});
  DrawList list;
  layout.draw(list, Affine2::translation({5.25f, 7.5f}), atlas);
  // Without a vertex the loop below would pass without checking a thing.
  ASSERT_FALSE(list.vertices().empty());
  for (const Vertex& v : list.vertices()) {
    EXPECT_FLOAT_EQ(v.position.x, std::round(v.position.x));
    EXPECT_FLOAT_EQ(v.position.y, std::round(v.position.y));
  }
}

TEST_F(TextLayoutTest, NoFontLaysOutNothing) {
  TextLayout layout;
  // Default settings carry no font. The layout must stay empty and still be fit to measure and
  // draw.
  layout.build("Hello", TextSettings{}, {0, 0, 100, 100});
  EXPECT_EQ(layout.characterCount(), 0u);
  EXPECT_EQ(layout.size(), Vec2{});
  DrawList list;
  layout.draw(list, {}, atlas);
  EXPECT_TRUE(list.vertices().empty());
}

// A long text: numbered paragraphs of words that wrap, some markup across lines.
std::string longText(int paragraphs) {
  std::string text;
  for (int p = 0; p < paragraphs; ++p) {
    text += "Paragraph " + std::to_string(p) + ": the quick brown fox jumps over the lazy dog, ";
    // Paragraphs 0, 3, 6 and so on get the coloured text with a larger part inside, so line
    // heights differ along the text and a line's place cannot be had by multiplying.
    text += p % 3 ? "again and again" : "<color=red>in red <size=30>and larger</size></color>";
    text += " until the line is full and wraps.\n";
  }
  return text;
}

// The bottom-left corners of the glyph quads a layout draws.
std::vector<std::pair<float, float>> glyphCorners(const TextLayout& layout, GlyphAtlas& atlas) {
  DrawList list;
  layout.draw(list, {}, atlas);
  std::vector<std::pair<float, float>> corners;
  for (std::size_t i = 0; i < list.vertices().size(); i += 4)
    corners.emplace_back(list.vertices()[i].position.x, list.vertices()[i].position.y);
  return corners;
}

TEST_F(TextLayoutTest, VisibleLayoutDrawsWhatTheWholeOneDrawsThere) {
  std::string text = longText(200);
  for (TextAlignment alignment : {TextAlignment::upperLeft, TextAlignment::middleCenter, TextAlignment::lowerRight}) {
    SCOPED_TRACE(static_cast<int>(alignment));
    TextSettings s = settings(18);
    s.alignment = alignment;
    // The bounds run from y -8000 to 1000 and the visible part from -3000 to -2740, a thin band
    // well inside them.
    Rect bounds{0, -8000, 300, 9000}, visible{-20, -3000, 400, 260};
    TextLayout whole, seen;
    whole.build(text, s, bounds);
    seen.buildVisible(text, s, bounds, visible);
    auto all = glyphCorners(whole, atlas), shown = glyphCorners(seen, atlas);
    std::size_t inside = 0;
    for (auto [x, y] : all)
      if (y > visible.y && y < visible.yMax()) {
        ++inside;
        EXPECT_NE(std::find(shown.begin(), shown.end(), std::make_pair(x, y)), shown.end()) << x << ", " << y;
      }
    // Makes sure the band held enough glyphs for the comparison to mean something.
    EXPECT_GT(inside, 50u);
    EXPECT_LT(shown.size(), all.size() / 10) << "lines out of sight are not kept";
    for (auto corner : shown) EXPECT_NE(std::find(all.begin(), all.end(), corner), all.end());
  }
}

TEST_F(TextLayoutTest, MeasuringKeepsNothingAndGivesTheSizeOfTheLayout) {
  std::string text = longText(30);
  // The widths give three set-ups: 0 has no wrapping, 250 wraps at normal spacing, and 600 wraps
  // with 1.5 spacing.
  for (float width : {0.0f, 250.0f, 600.0f}) {
    TextSettings s = settings(16);
    s.wrap = width > 0;
    s.lineSpacing = width > 300 ? 1.5f : 1.0f;
    TextLayout whole, measuring;
    whole.build(text, s, {0, 0, width, 0});
    EXPECT_EQ(measuring.measure(text, s, width), whole.size()) << width;
    EXPECT_EQ(measuring.characterCount(), 0u);
  }
}

TEST(FontLibrary, MissingFontLogsOnceAndFallsBackToTheDefault) {
  // Captures from before the library exists, so a message from its construction would count
  // against the one expected line as well.
  testing_support::LogCapture log;
  FontLibrary fonts;
  const Font& missing = fonts.font("fonts/NoSuchFont.ttf");
  fonts.font("fonts/NoSuchFont.ttf");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("fonts/NoSuchFont.ttf"), std::string::npos);
  EXPECT_EQ(missing.regular, fonts.defaultFont().regular);
  ASSERT_NE(missing.bold, nullptr);  // the default family has a real bold face
}

TEST(FontLibrary, DamagedFontFallsBackToTheDefault) {
  auto whole = assets::read(FontLibrary::kDefaultFontPath);
  ASSERT_TRUE(whole);
  std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "font-library-damaged";
  std::filesystem::create_directories(folder);
  // Cuts the font at several depths, from an empty file to half of its bytes, so that loading can
  // fail at different stages.
  for (std::size_t keep : {std::size_t{0}, std::size_t{6}, std::size_t{300}, whole->size() / 2}) {
    std::filesystem::path file = folder / ("cut" + std::to_string(keep) + ".ttf");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the library opens it.
    std::ofstream(file, std::ios::binary) << whole->substr(0, keep);
    testing_support::LogCapture log;
    FontLibrary fonts;
    const Font& font = fonts.font(file.string());
    EXPECT_EQ(log.lines().size(), 1u) << keep;
    EXPECT_EQ(font.regular, fonts.defaultFont().regular) << keep;
  }
}

}  // namespace
}  // namespace engine
