/*
 * Rasterises shapes and other canvases into a row-by-row buffer of premultiplied colours. Fills,
 * shadows and glows differ just in the coverage they compute from a shape's signed distance,
 * negative inside; composite walks the pixels under the given bounds, multiplies paint by coverage
 * and blends the result over what is there. Later drawing therefore covers earlier drawing, and
 * callers must draw from back to front. Reading a pixel or exporting bytes divides the alpha out
 * again.
 */
#include "tools/art/Canvas.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

struct PixelRange {
  int x0, y0, x1, y1;  // half open
};

// The pixels a rectangle touches, one pixel wider for the anti-aliased rim, clipped to the canvas.
PixelRange pixelsUnder(Rect r, int width, int height) {
  // From x = 2.5 to 6.5 this gives x0 = 1 and x1 = 8, so pixels 1 to 7. A rectangle wholly off the
  // canvas ends with x1 <= x0, and the loops over it do not run.
  return {std::max(0, static_cast<int>(std::floor(r.x)) - 1), std::max(0, static_cast<int>(std::floor(r.y)) - 1),
          std::min(width, static_cast<int>(std::ceil(r.xMax())) + 1),
          std::min(height, static_cast<int>(std::ceil(r.yMax())) + 1)};
}

size_t offset(int x, int y, int width) {
  return static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
}

Vec2 centreOf(int x, int y) { return {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}; }

// The edges may come in falling order, which turns the ramp round: with (4, -4) the result is 1 at
// -4 and 0 at 4. They must differ, as their difference is the divisor.
float smoothstep(float edge0, float edge1, float x) {
  float t = engine::clamp01((x - edge0) / (edge1 - edge0));
  return t * t * (3 - 2 * t);
}

// Full at half a pixel inside the edge, 0.5 on it, nothing from half a pixel outside.
float edgeCoverage(float distance) { return engine::clamp01(0.5f - distance); }


// Source over, both premultiplied.
void blendOver(Color& dst, Color src) {
  float keep = 1 - src.a;
  dst = {src.r + dst.r * keep, src.g + dst.g * keep, src.b + dst.b * keep, src.a + dst.a * keep};
}

}  // namespace

// Sizes below 1 become 1, so the buffer is never empty. The buffer's size is computed from width_
// and height_, which must stay declared before pixels_.
Canvas::Canvas(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color::clear()) {}

template <typename Coverage>
void Canvas::composite(Rect bounds, const Paint& paint, Coverage coverage) {
  // Coverage outside the bounds is never asked for, so a caller whose effect reaches beyond the
  // shape must grow them first.
  PixelRange range = pixelsUnder(bounds, width_, height_);
  for (int y = range.y0; y < range.y1; ++y)
    for (int x = range.x0; x < range.x1; ++x) {
      Vec2 p = centreOf(x, y);
      float amount = coverage(p);
      if (amount <= 0) continue;
      Color source = paint(p);
      // Paint colours are straight and become premultiplied here: white of alpha 0.5 at coverage
      // 0.5 is blended as 0.25 in all four channels.
      float a = engine::clamp01(source.a * amount);
      blendOver(pixels_[offset(x, y, width_)], {source.r * a, source.g * a, source.b * a, a});
    }
}

void Canvas::fill(const Shape& shape, const Paint& paint, float opacity) {
  composite(shape.bounds, paint, [&](Vec2 p) { return edgeCoverage(shape(p)) * opacity; });
}

void Canvas::shadow(const Shape& shape, Color color, Vec2 offset, float blur) {
  Rect b = shape.bounds.grown(blur);
  // The bounds move with the offset, while the shape is sampled at p - offset, which moves it the
  // same way. The fade is centred on the edge and runs from blur inside to blur outside.
  composite({b.x + offset.x, b.y + offset.y, b.width, b.height}, solid(color),
            [&](Vec2 p) { return smoothstep(blur, -blur, shape(p - offset)); });
}

void Canvas::glow(const Shape& shape, Color color, float radius) {
  composite(shape.bounds.grown(radius), solid(color), [&](Vec2 p) {
    // Inside, the distance is negative and the clamp keeps the fade at 1. Half the radius outside,
    // 0.5 squared leaves 0.25.
    float fade = 1 - engine::clamp01(shape(p) / radius);
    return fade * fade;
  });
}

void Canvas::innerShadow(const Shape& shape, Color color, Vec2 offset, float blur) {
  // The first factor keeps the shade within the shape, the second grows towards the outside of the
  // moved copy. An offset of (0, 6) thus darkens the top edge.
  composite(shape.bounds, solid(color),
            [&](Vec2 p) { return edgeCoverage(shape(p)) * smoothstep(-blur, blur, shape(p - offset)); });
}

void Canvas::draw(const Canvas& picture, Rect target, Color tint) {
  // One scale, from the widths, serves both axes: a target of other proportions does not stretch
  // the picture.
  float scale = static_cast<float>(picture.width_) / target.width;
  // Source pixels averaged per side: 200 wide drawn into 80 gives scale 2.5 and a footprint of 3.
  // When enlarging it is 1, which picks a single source pixel.
  int footprint = std::max(1, static_cast<int>(std::ceil(scale)));
  PixelRange range = pixelsUnder(target, width_, height_);
  for (int y = range.y0; y < range.y1; ++y)
    for (int x = range.x0; x < range.x1; ++x) {
      int sx = static_cast<int>(std::floor((static_cast<float>(x) - target.x) * scale));
      int sy = static_cast<int>(std::floor((static_cast<float>(y) - target.y) * scale));
      Color sum = Color::clear();
      int count = 0;
      for (int j = std::max(sy, 0); j < std::min(sy + footprint, picture.height_); ++j)
        for (int i = std::max(sx, 0); i < std::min(sx + footprint, picture.width_); ++i) {
          const Color& c = picture.pixels_[offset(i, j, picture.width_)];
          sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
          ++count;
        }
      // The range is a pixel wider than the target, so some pixels may have no source under them.
      if (count == 0) continue;
      float n = static_cast<float>(count);
      blendOver(pixels_[offset(x, y, width_)],
                {sum.r / n * tint.r, sum.g / n * tint.g, sum.b / n * tint.b, sum.a / n * tint.a});
    }
}

// Reversing the row-by-row buffer sends (x, y) to (width - 1 - x, height - 1 - y), for any
// proportions.
void Canvas::turnHalfway() { std::reverse(pixels_.begin(), pixels_.end()); }

Color Canvas::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
  const Color& c = pixels_[offset(x, y, width_)];
  if (c.a <= 0) return Color::clear();
  return {c.r / c.a, c.g / c.a, c.b / c.a, c.a};
}

std::vector<std::uint8_t> Canvas::rgba8() const {
  auto toByte = [](float v) { return static_cast<std::uint8_t>(std::lround(engine::clamp01(v) * 255.0f)); };
  std::vector<std::uint8_t> bytes(pixels_.size() * 4, 0);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      Color c = pixel(x, y);
      // An alpha that rounds to 0 leaves all four bytes at 0, so the second pass treats the pixel
      // as transparent.
      if (toByte(c.a) == 0) continue;
      std::uint8_t* out = &bytes[offset(x, y, width_) * 4];
      for (float channel : {c.r, c.g, c.b, c.a}) *out++ = toByte(channel);
    }
  // Transparent pixels next to visible ones take their neighbours' colour, so that filtered
  // sampling at an edge blends towards the edge colour instead of towards black.
  std::vector<std::uint8_t> visible = bytes;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      std::uint8_t* out = &bytes[offset(x, y, width_) * 4];
      if (out[3] != 0) continue;
      int sum[3] = {0, 0, 0}, count = 0;
      for (int j = std::max(0, y - 1); j <= std::min(height_ - 1, y + 1); ++j)
        for (int i = std::max(0, x - 1); i <= std::min(width_ - 1, x + 1); ++i) {
          const std::uint8_t* neighbour = &visible[offset(i, j, width_) * 4];
          if (neighbour[3] == 0) continue;
          for (int k = 0; k < 3; ++k) sum[k] += neighbour[k];
          ++count;
        }
      // Adding half the count rounds to nearest: a sum of 5 over 2 neighbours gives 3. Alpha stays
      // 0, and a pixel without visible neighbours stays black.
      for (int k = 0; k < 3 && count > 0; ++k) out[k] = static_cast<std::uint8_t>((sum[k] + count / 2) / count);
    }
  return bytes;
}

}  // namespace art
