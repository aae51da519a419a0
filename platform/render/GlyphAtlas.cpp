/*
 * Rasterises font glyphs on first request and packs them into shared texture pages, so that text
 * can be drawn as textured rectangles. A request is looked up by face, glyph, size and style; on a
 * miss the glyph is drawn into a scratch coverage buffer, given a place on the current page and
 * copied into that page's alpha. Places are handed out left to right along shelves, and a page
 * that is full is left behind for a new one. Results without pixels are remembered too, so a blank
 * or oversized glyph is not tried again.
 */
#include "platform/render/detail/GlyphAtlas.h"

#include <algorithm>
#include <functional>

namespace engine {
namespace {

constexpr int kPadding = 1;  // keeps filtered sampling from bleeding into a neighbour

}  // namespace

// Multiplying by 4 frees the two lowest bits for the style flags, which add 0 to 3, so the four
// styles of one glyph always hash apart.
std::size_t GlyphAtlas::KeyHash::operator()(const Key& k) const {
  std::size_t h = std::hash<const void*>{}(k.face);
  h = h * 31 + static_cast<std::size_t>(k.glyph);
  h = h * 31 + static_cast<std::size_t>(k.pixelSize);
  return h * 4 + (k.embolden ? 1 : 0) + (k.italic ? 2 : 0);
}

const AtlasGlyph& GlyphAtlas::glyph(const FontFace& face, int glyphIndex, int pixelSize, bool embolden,
                                    bool italic) {
  // The face is keyed by address, so it has to stay alive and in place as long as its entries.
  // Clamping before the lookup lets sizes 0 and 1 share one entry.
  Key key{&face, glyphIndex, std::clamp(pixelSize, 1, kMaxPixelSize), embolden, italic};
  if (auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;
  return glyphs_.emplace(key, rasterize(key)).first->second;
}

AtlasGlyph GlyphAtlas::rasterize(const Key& key) {
  float slant = key.italic ? kItalicSlant : 0.0f;
  GlyphBox box = key.face->box(key.glyph, key.pixelSize, slant);
  int extra = key.embolden ? emboldenWidth(key.pixelSize) : 0;
  AtlasGlyph glyph;
  // The thickening width is added only to a glyph that has pixels, so a blank one stays at zero
  // and takes no room on the page.
  glyph.width = box.width() > 0 ? box.width() + extra : 0;
  glyph.height = box.height() > 0 ? box.height() : 0;
  glyph.left = box.x0;
  glyph.top = -box.y0;
  int x = 0, y = 0;
  if (glyph.width == 0 || glyph.height == 0 || !reserve(glyph.width, glyph.height, x, y)) {
    glyph.width = glyph.height = 0;
    return glyph;
  }

  coverage_.assign(static_cast<std::size_t>(glyph.width) * glyph.height, 0);
  key.face->rasterize(key.glyph, key.pixelSize, slant, coverage_.data(), glyph.width);
  // Thickening: each pixel takes the strongest coverage of the `extra` pixels to its left.
  for (int row = 0; row < glyph.height && extra > 0; ++row) {
    std::uint8_t* line = coverage_.data() + static_cast<std::size_t>(row) * glyph.width;
    // Runs right to left so that the pixels read are still unthickened. With `extra` 1, the row
    // 200, 0, 0 becomes 200, 200, 0; left to right, the 200 would smear to the end of the row.
    for (int column = glyph.width - 1; column > 0; --column)
      for (int k = 1; k <= extra && k <= column; ++k) line[column] = std::max(line[column], line[column - k]);
  }

  Bitmap& page = textures_.edit(page_);
  for (int row = 0; row < glyph.height; ++row)
    for (int column = 0; column < glyph.width; ++column)
      page.pixel(x + column, y + row)[3] = coverage_[static_cast<std::size_t>(row) * glyph.width + column];

  constexpr float size = kPageSize;
  glyph.page = page_;
  // Page rows count from the top but v counts upwards, so the rectangle starts at the glyph's
  // bottom edge, y + height.
  glyph.uv = {x / size, 1.0f - (y + glyph.height) / size, glyph.width / size, glyph.height / size};
  return glyph;
}

// Finds room for a glyph, or returns false if it could not fit even on an empty page. On a fresh
// page a 10 by 12 glyph lands at (1, 1) and moves `shelfX_` to 11; the next one starts at x 12,
// leaving column 11 blank between them. While `page_` is still the white texture, no page exists
// yet.
bool GlyphAtlas::reserve(int width, int height, int& x, int& y) {
  if (width + kPadding > kPageSize || height + kPadding > kPageSize) return false;
  if (page_ != kWhiteTexture && shelfX_ + width + kPadding > kPageSize) {
    shelfY_ += shelfHeight_;
    shelfX_ = shelfHeight_ = 0;
  }
  if (page_ == kWhiteTexture || shelfY_ + height + kPadding > kPageSize) {
    // White with no coverage yet: glyphs tint by their vertex colour, coverage lives in alpha.
    page_ = textures_.create(Bitmap::filled(kPageSize, kPageSize, 255, 255, 255, 0));
    shelfX_ = shelfY_ = shelfHeight_ = 0;
  }
  x = shelfX_ + kPadding;
  y = shelfY_ + kPadding;
  shelfX_ += width + kPadding;
  // A taller glyph may still deepen the current shelf, because nothing has been placed below it
  // yet.
  shelfHeight_ = std::max(shelfHeight_, height + kPadding);
  return true;
}

}  // namespace engine
