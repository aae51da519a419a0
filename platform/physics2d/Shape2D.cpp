#include "platform/physics2d/Shape2D.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The relative motion is tested as a segment from p0 to p1 against the region of offsets at which
// the two shapes overlap: a box, a circle or a box with rounded corners, centred on the origin.

bool segmentHitsBox(Vec2 p0, Vec2 p1, Vec2 half) {
  float enter = 0, leave = 1;
  const float start[2] = {p0.x, p0.y}, delta[2] = {p1.x - p0.x, p1.y - p0.y}, extent[2] = {half.x, half.y};
  for (int axis = 0; axis < 2; ++axis) {
    if (std::fabs(delta[axis]) < 1e-12f) {
      if (std::fabs(start[axis]) > extent[axis]) return false;
      continue;
    }
    float t0 = (-extent[axis] - start[axis]) / delta[axis];
    float t1 = (extent[axis] - start[axis]) / delta[axis];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return false;
  }
  return true;
}

float distanceToSegment(Vec2 point, Vec2 p0, Vec2 p1) {
  Vec2 d = p1 - p0;
  float lengthSquared = d.dot(d);
  float t = lengthSquared > 0 ? clamp01((point - p0).dot(d) / lengthSquared) : 0.0f;
  return (p0 + d * t - point).length();
}

float distanceToBox(Vec2 point, Vec2 half) {
  Vec2 outside{std::max(std::fabs(point.x) - half.x, 0.0f), std::max(std::fabs(point.y) - half.y, 0.0f)};
  return outside.length();
}

// Between a segment and a convex polygon that it does not cross, the nearest points are a segment
// end and the polygon, or a polygon corner and the segment.
float segmentDistanceToBox(Vec2 p0, Vec2 p1, Vec2 half) {
  if (segmentHitsBox(p0, p1, half)) return 0;
  float nearest = std::min(distanceToBox(p0, half), distanceToBox(p1, half));
  const Vec2 corners[4] = {{-half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}};
  for (Vec2 c : corners) nearest = std::min(nearest, distanceToSegment(c, p0, p1));
  return nearest;
}

}  // namespace

Rect Shape2D::sweptBounds(Vec2 motion) const {
  Vec2 half = kind == Kind::Box ? halfExtents : Vec2{radius, radius};
  Vec2 start = center - motion;
  Vec2 low{std::min(center.x, start.x) - half.x, std::min(center.y, start.y) - half.y};
  Vec2 high{std::max(center.x, start.x) + half.x, std::max(center.y, start.y) + half.y};
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool sweptOverlap(const Shape2D& a, Vec2 motionA, const Shape2D& b, Vec2 motionB) {
  // Offsets of b from a at the start and at the end of the step.
  Vec2 end = b.center - a.center;
  Vec2 start = end - (motionB - motionA);
  using Kind = Shape2D::Kind;
  if (a.kind == Kind::Box && b.kind == Kind::Box) return segmentHitsBox(start, end, a.halfExtents + b.halfExtents);
  if (a.kind == Kind::Circle && b.kind == Kind::Circle)
    return distanceToSegment({0, 0}, start, end) <= a.radius + b.radius;
  const Shape2D& box = a.kind == Kind::Box ? a : b;
  float radius = a.kind == Kind::Circle ? a.radius : b.radius;
  return segmentDistanceToBox(start, end, box.halfExtents) <= radius;
}

}  // namespace engine
