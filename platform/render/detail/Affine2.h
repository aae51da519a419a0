// A 2D affine transform from a shape's local space to screen space.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/Math.h"

namespace engine {

struct Affine2 {
  Vec2 xAxis{1, 0};  // image of the local unit x vector
  Vec2 yAxis{0, 1};  // image of the local unit y vector
  Vec2 origin{0, 0};  // image of the local origin

  constexpr Vec2 transformPoint(Vec2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
  constexpr Vec2 transformVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  // The transform that applies `inner` first, then this one.
  constexpr Affine2 operator*(const Affine2& inner) const {
    return {transformVector(inner.xAxis), transformVector(inner.yAxis), transformPoint(inner.origin)};
  }
  [[nodiscard]] constexpr bool isTranslation() const { return xAxis == Vec2{1, 0} && yAxis == Vec2{0, 1}; }

  // The transform that undoes this one; none when it flattens the plane.
  constexpr std::optional<Affine2> inverse() const {
    float det = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    if (det == 0) return std::nullopt;
    Vec2 x{yAxis.y / det, -xAxis.y / det}, y{-yAxis.x / det, xAxis.x / det};
    return Affine2{x, y, -(x * origin.x + y * origin.y)};
  }

  // The upright rectangle around `rect` transformed.
  Rect boundsOf(const Rect& rect) const {
    Vec2 corners[4] = {transformPoint(rect.min()), transformPoint({rect.x, rect.yMax()}), transformPoint(rect.max()),
                       transformPoint({rect.xMax(), rect.y})};
    Vec2 low = corners[0], high = corners[0];
    for (Vec2 c : corners) {
      low = {std::min(low.x, c.x), std::min(low.y, c.y)};
      high = {std::max(high.x, c.x), std::max(high.y, c.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
  }

  [[nodiscard]] static constexpr Affine2 translation(Vec2 offset) { return {{1, 0}, {0, 1}, offset}; }
  [[nodiscard]] static constexpr Affine2 scaling(Vec2 factors) { return {{factors.x, 0}, {0, factors.y}, {0, 0}}; }
  [[nodiscard]] static Affine2 rotation(float degrees) {
    float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {{c, s}, {-s, c}, {0, 0}};
  }
  // The x/y part of a 3D transform: what a flat shape at z = 0 looks like seen straight on.
  [[nodiscard]]
  static constexpr Affine2 fromMat4(const Mat4& m) { return {{m.m[0], m.m[1]}, {m.m[4], m.m[5]}, {m.m[12], m.m[13]}}; }
};

}  // namespace engine
