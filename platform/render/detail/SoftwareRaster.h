// Span-based drawing into a PremultipliedPicture: solid and textured rectangles, and triangles
// with interpolated colour and texture coordinates. Pixels are covered when their centre is
// inside (edges shared by two triangles belong to exactly one), textures are read bilinearly and
// clamped to the part of the picture being shown, and the same calls always give the same bytes.
#pragma once

#include <cstdint>

#include "platform/core/Math.h"
#include "platform/render/detail/PremultipliedPicture.h"

namespace engine {

// `coordinate` kept within 2^24 pixels of the origin (NaN at the far positive end): whole numbers
// made from it fit an int with room to add and subtract, whatever a scene's values multiply to.
float withinRaster(float coordinate);

// Half-open: x0 <= x < x1, y0 <= y < y1, in pixels with rows from the top.
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  PixelBox intersect(const PixelBox& o) const;
};

// A part of a picture in texel units (rows from the top).
struct TexelRect {
  float x0, y0, x1, y1;
};

// A triangle corner in target pixels, with texel coordinates and a premultiplied colour (0..255).
struct RasterCorner {
  Vec2 position;
  Vec2 texel;
  float r, g, b, a;
};

class SoftwareRaster {
 public:
  // The pixels a rectangle covers (those whose centre it holds), unclipped.
  [[nodiscard]] static PixelBox coveredPixels(float x0, float y0, float x1, float y1, const PixelBox& within);

  explicit SoftwareRaster(PremultipliedPicture& target);
  // Draws into a part of a larger picture whose top-left pixel is (left, top) of it: coordinates
  // stay those of the larger picture, so the pixels come out as they would there.
  SoftwareRaster(PremultipliedPicture& target, int left, int top);

  // Nothing is drawn outside `clip` (or outside the target).
  void setClip(const PixelBox& clip);
  void clear(std::uint32_t color);

  void fillRect(float x0, float y0, float x1, float y1, std::uint32_t color);
  // `source` of `texture` shown over the rectangle, multiplied by `tint` (premultiplied).
  void copyRect(float x0, float y0, float x1, float y1, const PremultipliedPicture& texture, const TexelRect& source,
                std::uint32_t tint);
  // `picture` one to one with its top-left pixel at (x, y), multiplied by `tint` (premultiplied).
  void blit(const PremultipliedPicture& picture, int x, int y, std::uint32_t tint);
  // Untextured when `texture` is null.
  void fillTriangle(const RasterCorner (&corners)[3], const PremultipliedPicture* texture);

 private:
  PixelBox coveredPixels(float x0, float y0, float x1, float y1) const;
  // Copies the rows of `box` from `picture`, whose pixel (fromX, fromY) lands on the box's corner.
  void copyRows(const PixelBox& box, const PremultipliedPicture& picture, int fromX, int fromY, std::uint32_t tint);

  // The target's pixel for (x, y) of the larger picture; only inside the clip.
  std::uint32_t* at(int x, int y);

  PremultipliedPicture& target_;
  int left_, top_;
  PixelBox clip_;
};

}  // namespace engine
