// A picture being drawn: premultiplied RGBA pixels that shapes are composited onto, source over.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/art/Paint.h"
#include "tools/art/Shape.h"

namespace art {

class Canvas {
 public:
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  // Anti-aliased over one pixel at the shape's edge.
  void fill(const Shape& shape, const Paint& paint, float opacity = 1);
  void fill(const Shape& shape, Color color) { fill(shape, solid(color)); }
  // The shape blurred by `blur` pixels and moved by `offset`, as a drop shadow.
  void shadow(const Shape& shape, Color color, Vec2 offset, float blur);
  // Full colour inside the shape, fading out to nothing `radius` pixels outside it.
  void glow(const Shape& shape, Color color, float radius);
  // Darkens the inside of the shape along the edges that `offset` points away from.
  void innerShadow(const Shape& shape, Color color, Vec2 offset, float blur);
  // Draws another canvas scaled into `target` (box filtered), multiplied by `tint`.
  void draw(const Canvas& picture, Rect target, Color tint = Color::white());

  // Turns the picture round by half a turn, upside down.
  void turnHalfway();

  // Straight (not premultiplied) colour of a pixel; x right, y down.
  Color pixel(int x, int y) const;
  // Straight-alpha RGBA bytes, row by row from the top.
  std::vector<std::uint8_t> rgba8() const;

 private:
  template <typename Coverage>
  void composite(Rect bounds, const Paint& paint, Coverage coverage);

  int width_;
  int height_;
  std::vector<Color> pixels_;
};

}  // namespace art
