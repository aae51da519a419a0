// One TrueType font file: metrics, kerning and glyph rasterisation at any pixel size.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct stbtt_fontinfo;

namespace engine {

// Vertical metrics in pixels: ascent above the baseline (positive), descent below it (negative).
struct LineMetrics {
  float ascent = 0, descent = 0, lineGap = 0;
  float height() const { return ascent - descent + lineGap; }
};

// A glyph's coverage box in whole pixels, relative to the pen on the baseline, y down.
struct GlyphBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int width() const { return x1 - x0; }
  int height() const { return y1 - y0; }
};

class FontFace {
 public:
  // Nothing when the asset is missing or is not a font.
  [[nodiscard]] static std::unique_ptr<FontFace> load(std::string_view assetPath);
  ~FontFace();

  // Zero for a character the font lacks (it draws the font's missing-glyph box).
  int glyphIndex(char32_t codepoint) const;
  // Sizes are em heights in pixels.
  float advance(int glyph, float size) const;
  float kerning(int left, int right, float size) const;
  LineMetrics lineMetrics(float size) const;
  // `slant` shears the outline: x moves by slant × height above the baseline (synthetic italics).
  GlyphBox box(int glyph, int pixelSize, float slant) const;
  // 8-bit coverage of the glyph's box into `out` (box().width() × box().height(), rows `stride` apart).
  void rasterize(int glyph, int pixelSize, float slant, std::uint8_t* out, int stride) const;

 private:
  explicit FontFace(std::string data);
  float scale(float size) const;
  // Font-unit bounds of the slanted outline, y up.
  void slantedBounds(int glyph, float slant, float& x0, float& y0, float& x1, float& y1) const;

  std::string data_;  // stb_truetype reads the file in place
  std::unique_ptr<stbtt_fontinfo> info_;
};

}  // namespace engine
