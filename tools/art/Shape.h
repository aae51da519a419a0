// Signed distance fields for the picture generator: negative inside, positive outside, in pixels.
// Picture space is pixel space with y down, so "up" on a picture is towards smaller y.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/Math.h"

namespace art {

using engine::Rect;
using engine::Vec2;

// A distance field and a conservative rectangle outside which it is never negative; painters
// visit only the pixels of that rectangle.
struct Shape {
  std::function<float(Vec2)> distance;
  Rect bounds;
  float operator()(Vec2 p) const { return distance(p); }
};

Shape circle(Vec2 centre, float radius);
// Approximate outside the curve's neighbourhood, which is all that anti-aliasing and glows need.
Shape ellipse(Vec2 centre, Vec2 radii);
Shape roundedBox(Vec2 centre, Vec2 halfSize, float cornerRadius);
Shape capsule(Vec2 from, Vec2 to, float radius);
Shape polygon(std::vector<Vec2> corners);
// A triangle whose corners are rounded by `radius` without moving its sides.
Shape roundedTriangle(Vec2 a, Vec2 b, Vec2 c, float radius);
Shape star(Vec2 centre, int points, float outerRadius, float innerRadius, float degrees = 0);
Shape ring(Vec2 centre, float radius, float thickness);
// A ring segment with round caps; angles in degrees, clockwise on the picture from "right".
Shape arc(Vec2 centre, float radius, float thickness, float startDegrees, float sweepDegrees);
// A heart whose bottom tip is at `tip`, `size` pixels tall.
Shape heart(Vec2 tip, float size);

Shape unite(Shape a, Shape b);
Shape unite(std::vector<Shape> shapes);
Shape smoothUnite(Shape a, Shape b, float blend);
Shape subtract(Shape from, Shape cut);
Shape intersect(Shape a, Shape b);
// Grows (positive) or shrinks (negative) a shape; growing rounds its corners.
Shape grown(Shape s, float amount);
Shape outline(Shape s, float width);
Shape translated(Shape s, Vec2 offset);
Shape rotated(Shape s, Vec2 pivot, float degrees);

// Points on a circle, as a shape's corners: `count` points starting at `degrees` (0 = up).
std::vector<Vec2> regularPoints(Vec2 centre, float radius, int count, float degrees = 0);

}  // namespace art
