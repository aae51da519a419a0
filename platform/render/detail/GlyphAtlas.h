// Rasterised glyphs packed into pages of a texture store, each glyph drawn once per face, pixel
// size, weight and slant. Pages are fixed in size, so texture coordinates handed out stay valid.
#pragma once

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/TextureStore.h"
#include "platform/render/detail/FontFace.h"

namespace engine {

struct AtlasGlyph {
  TextureId page = kWhiteTexture;
  Rect uv;                // normalised, origin bottom-left
  int width = 0, height = 0;  // pixels; zero for a glyph with no ink (a space)
  int left = 0, top = 0;      // the bitmap's top-left corner from the pen on the baseline, y up
};

class GlyphAtlas {
 public:
  static constexpr int kPageSize = 1024;
  static constexpr int kMaxPixelSize = 512;

  explicit GlyphAtlas(TextureStore& textures) : textures_(textures) {}

  // How many pixels thickening widens a glyph (and its advance) at `pixelSize`.
  static int emboldenWidth(int pixelSize) { return std::max(1, pixelSize / 24); }

  // Italics slant the outline by this much (x per unit of height above the baseline).
  static constexpr float kItalicSlant = 0.2f;

  // `embolden` thickens the regular face for fonts that have no bold one; `italic` slants it.
  const AtlasGlyph& glyph(const FontFace& face, int glyphIndex, int pixelSize, bool embolden, bool italic);

 private:
  struct Key {
    const FontFace* face;
    int glyph;
    int pixelSize;
    bool embolden;
    bool italic;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  AtlasGlyph rasterize(const Key& key);
  // Space for a bitmap: its top-left corner in the current page, opening a new page when full.
  bool reserve(int width, int height, int& x, int& y);

  TextureStore& textures_;
  std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs_;
  std::vector<std::uint8_t> coverage_;
  TextureId page_ = kWhiteTexture;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

}  // namespace engine
