/*
 * Loads a font file and answers glyph lookups, metrics and bitmaps through stb_truetype. Loading
 * checks the table directory before the library parses the bytes, and the parsed info_ keeps
 * pointing into data_, so the two must live together unchanged. Metrics come out of the file in
 * font units and pass through scale to become pixels. A caller of rasterize needs the size that
 * box gives for the same glyph, pixel size and slant.
 */
#include "platform/render/detail/FontFace.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Assets.h"

namespace engine {

namespace {

// Does no bounds check, so callers compare the size first. The unsigned cast stops bytes above 127
// from sign-extending into the higher bits.
std::uint32_t bigEndian(const std::string& data, std::size_t at, int bytes) {
  std::uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) value = (value << 8) | static_cast<unsigned char>(data[at + i]);
  return value;
}

// stb_truetype trusts the file it reads; a cut-off or damaged one must not send it past the end.
bool tablesInsideFile(const std::string& data) {
  if (data.size() < 12) return false;
  // The table count sits at byte 4 of a 12-byte header, followed by 16-byte records: 10 tables
  // need at least 172 bytes.
  std::size_t tables = bigEndian(data, 4, 2);
  if (data.size() < 12 + tables * 16) return false;
  for (std::size_t i = 0; i < tables; ++i) {
    // Held in 64 bits so that the sum of two 32-bit values cannot wrap round and pass the test.
    std::uint64_t offset = bigEndian(data, 12 + i * 16 + 8, 4), length = bigEndian(data, 12 + i * 16 + 12, 4);
    if (offset + length > data.size()) return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<FontFace> FontFace::load(std::string_view assetPath) {
  auto data = assets::read(assetPath);
  if (!data || !tablesInsideFile(*data)) return nullptr;
  std::unique_ptr<FontFace> face(new FontFace(std::move(*data)));
  // Taken from the face's own copy, after the move, because stb_truetype keeps this pointer for
  // later calls.
  const auto* bytes = reinterpret_cast<const unsigned char*>(face->data_.data());
  int offset = stbtt_GetFontOffsetForIndex(bytes, 0);
  if (offset < 0 || !stbtt_InitFont(face->info_.get(), bytes, offset)) return nullptr;
  return face;
}

FontFace::FontFace(std::string data) : data_(std::move(data)), info_(std::make_unique<stbtt_fontinfo>()) {}

FontFace::~FontFace() = default;

// Pixels per font unit, with size as the height of the em: at 2048 units per em, size 32 gives
// 1/64.
float FontFace::scale(float size) const { return stbtt_ScaleForMappingEmToPixels(info_.get(), size); }

// Gives 0, the font's missing-glyph entry, when the font has no glyph for the codepoint.
int FontFace::glyphIndex(char32_t codepoint) const {
  return stbtt_FindGlyphIndex(info_.get(), static_cast<int>(codepoint));
}

float FontFace::advance(int glyph, float size) const {
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(info_.get(), glyph, &advance, &bearing);
  return advance * scale(size);
}

float FontFace::kerning(int left, int right, float size) const {
  return stbtt_GetGlyphKernAdvance(info_.get(), left, right) * scale(size);
}

LineMetrics FontFace::lineMetrics(float size) const {
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(info_.get(), &ascent, &descent, &gap);
  float s = scale(size);
  return {ascent * s, descent * s, gap * s};
}

void FontFace::slantedBounds(int glyph, float slant, float& x0, float& y0, float& x1, float& y1) const {
  int bx0 = 0, by0 = 0, bx1 = 0, by1 = 0;
  stbtt_GetGlyphBox(info_.get(), glyph, &bx0, &by0, &bx1, &by1);
  // A shear keeps the bounding box's height and moves its top and bottom edges sideways.
  x0 = std::min(bx0 + slant * by0, bx0 + slant * by1);
  // With slant 0.2, a box of x 0 to 500 and y -100 to 700 becomes x -20 to 640.
  x1 = std::max(bx1 + slant * by0, bx1 + slant * by1);
  y0 = static_cast<float>(by0);
  y1 = static_cast<float>(by1);
}

// Rounds outwards to whole pixels around the baseline origin: y from -100 to 700 at scale 1/64
// gives rows -11 to 2, so 13 rows.
GlyphBox FontFace::box(int glyph, int pixelSize, float slant) const {
  float s = scale(static_cast<float>(pixelSize)), x0, y0, x1, y1;
  slantedBounds(glyph, slant, x0, y0, x1, y1);
  if (x1 <= x0 || y1 <= y0) return {};  // no outline, as for a space
  // Rows run downwards in the bitmap, so the outline's top becomes its first row.
  return {static_cast<int>(std::floor(x0 * s)), static_cast<int>(std::floor(-y1 * s)),
          static_cast<int>(std::ceil(x1 * s)), static_cast<int>(std::ceil(-y0 * s))};
}

void FontFace::rasterize(int glyph, int pixelSize, float slant, std::uint8_t* out, int stride) const {
  GlyphBox b = box(glyph, pixelSize, slant);
  if (b.width() <= 0 || b.height() <= 0) return;
  stbtt_vertex* vertices = nullptr;
  int count = stbtt_GetGlyphShape(info_.get(), glyph, &vertices);
  // Shears the outline in font units, control points included so that curves lean with their ends;
  // y stays as it is, which keeps the result within box.
  for (int i = 0; i < count; ++i) {
    stbtt_vertex& v = vertices[i];
    v.x = static_cast<stbtt_vertex_type>(std::lround(v.x + slant * v.y));
    v.cx = static_cast<stbtt_vertex_type>(std::lround(v.cx + slant * v.cy));
    v.cx1 = static_cast<stbtt_vertex_type>(std::lround(v.cx1 + slant * v.cy1));
  }
  float s = scale(static_cast<float>(pixelSize));
  stbtt__bitmap bitmap{b.width(), b.height(), stride, out};
  // The flatness stb_truetype itself uses for glyph bitmaps.
  stbtt_Rasterize(&bitmap, 0.35f, vertices, count, s, s, 0, 0, b.x0, b.y0, 1, nullptr);
  stbtt_FreeShape(info_.get(), vertices);
}

}  // namespace engine
