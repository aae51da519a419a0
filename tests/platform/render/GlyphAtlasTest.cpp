/*
 * Asks the atlas for glyphs of the default font and inspects the records it returns and the
 * texture pages behind them. A record names a page, a place on it and the glyph's size. Records
 * are returned by reference and held across later requests, so the tests also rely on those
 * references staying valid.
 */
#include "platform/render/detail/GlyphAtlas.h"

#include <gtest/gtest.h>

#include "platform/render/detail/FontLibrary.h"

namespace engine {
namespace {

class GlyphAtlasTest : public ::testing::Test {
 protected:
  const FontFace& face() { return *fonts.defaultFont().regular; }
  FontLibrary fonts;
  TextureStore textures;
  // Draws into the store above, which therefore has to be declared first.
  GlyphAtlas atlas{textures};
};

TEST_F(GlyphAtlasTest, RasterisesEachGlyphOnce) {
  int a = face().glyphIndex('A');
  const AtlasGlyph& first = atlas.glyph(face(), a, 20, false, false);
  std::uint64_t version = textures.version(first.page);
  const AtlasGlyph& again = atlas.glyph(face(), a, 20, false, false);
  // The same address means the cached record came back, and the unchanged page version means no
  // pixels were written again.
  EXPECT_EQ(&first, &again);
  EXPECT_EQ(textures.version(first.page), version);
  EXPECT_GT(first.width, 5);
  EXPECT_GT(first.height, 10);
  EXPECT_NEAR(first.top, 15, 1);  // a capital stands about three quarters of the em above the baseline
}

TEST_F(GlyphAtlasTest, CoverageLivesInTheAlphaOfWhitePixels) {
  const AtlasGlyph& g = atlas.glyph(face(), face().glyphIndex('H'), 24, false, false);
  const Bitmap& page = textures.image(g.page);
  int x = static_cast<int>(g.uv.x * GlyphAtlas::kPageSize);
  // Texture coordinates count upwards from the bottom while bitmap rows count down from the top,
  // so the glyph's top edge, yMax, gives its first row.
  int y = static_cast<int>((1 - g.uv.yMax()) * GlyphAtlas::kPageSize);
  int covered = 0;
  for (int row = 0; row < g.height; ++row)
    for (int column = 0; column < g.width; ++column) {
      const std::uint8_t* p = page.pixel(x + column, y + row);
      // The bitwise and is 255 only if red, green and blue are each 255, even where the glyph does
      // not cover the pixel.
      EXPECT_EQ(p[0] & p[1] & p[2], 255);
      covered += p[3] == 255;
    }
  EXPECT_GT(covered, g.height * 2);  // two solid stems at least
}

TEST_F(GlyphAtlasTest, WeightAndSlantAreSeparateGlyphs) {
  int h = face().glyphIndex('H');
  const AtlasGlyph& regular = atlas.glyph(face(), h, 30, false, false);
  const AtlasGlyph& thick = atlas.glyph(face(), h, 30, true, false);
  const AtlasGlyph& slanted = atlas.glyph(face(), h, 30, false, true);
  EXPECT_EQ(thick.width, regular.width + GlyphAtlas::emboldenWidth(30));
  // A slant shifts the top sideways in proportion to the height; the 1 allows for rounding to
  // whole pixels.
  EXPECT_GE(slanted.width, regular.width + static_cast<int>(regular.height * GlyphAtlas::kItalicSlant) - 1);
  EXPECT_EQ(slanted.height, regular.height);
}

TEST_F(GlyphAtlasTest, FullPageOpensAnotherAndKeepsEarlierCoordinates) {
  const AtlasGlyph& first = atlas.glyph(face(), face().glyphIndex('A'), 300, false, false);
  // A copy, because first is a reference and would show a changed value on both sides of the later
  // comparison.
  Rect firstUv = first.uv;
  TextureId firstPage = first.page;
  TextureId lastPage = firstPage;
  // Twenty-five more large letters are enough to overflow the first page.
  for (char32_t c = 'B'; c <= 'Z'; ++c) lastPage = atlas.glyph(face(), face().glyphIndex(c), 300, false, false).page;
  EXPECT_NE(lastPage, firstPage);
  EXPECT_EQ(first.uv, firstUv);
  EXPECT_EQ(first.page, firstPage);
}

}  // namespace
}  // namespace engine
