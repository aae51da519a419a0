// Screen points, world points and rectangles, straight on and through a camera.
#include "platform/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace engine::ui::RectTransformUtility {

// Maps between world, screen and rectangle-local points, taking world x and y as the screen point
// when there is no camera. The overloads for a RectTransform fetch its matrix and rectangle and
// share the plane solving below, while the camera path intersects a ray instead. Matrix elements 0
// and 1 hold the local x axis, 4 and 5 the y axis, and 12 to 14 the translation.
Vec2 worldToScreenPoint(const Camera* camera, Vec3 world) {
  return camera ? camera->worldToScreenPoint(world).xy() : world.xy();
}

namespace {

// Intersects the line from the near to the far plane with the rectangle's plane. The parameter t
// is 0 at the near plane and 1 at the far one; values above 1 are accepted, negative ones are not.
// On failure `local` is left untouched.
bool localPointThroughCamera(const RectTransform& rect, Vec2 screen, const Camera& camera, Vec2& local) {
  Vec3 from = camera.screenToWorldPoint({screen.x, screen.y, camera.nearClip});
  Vec3 to = camera.screenToWorldPoint({screen.x, screen.y, camera.farClip});
  const Mat4& m = rect.localToWorld();
  Vec3 origin{m.m[12], m.m[13], m.m[14]};
  Vec3 normal = m.transformVector({0, 0, 1});
  Vec3 direction = to - from;
  float facing = normal.dot(direction);
  if (std::fabs(facing) < 1e-12f) return false;
  float t = normal.dot(origin - from) / facing;
  if (t < 0) return false;
  local = rect.inverseTransformPoint(from + direction * t).xy();
  return true;
}

}  // namespace

bool screenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen, const Camera* camera, Vec2& local) {
  return camera ? localPointThroughCamera(rect, screen, *camera, local)
                : screenPointToLocalPoint(rect.localToWorld(), screen, local);
}

bool rectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen, const Camera* camera) {
  Vec2 local;
  // The local point is read only after the conversion has succeeded, since a failure leaves it
  // unset.
  return screenPointToLocalPointInRectangle(rect, screen, camera, local) && rect.rect().contains(local);
}

Rect screenBounds(const RectTransform& rect) { return screenBounds(rect.localToWorld(), rect.rect()); }

// Straight on: invert the rectangle's map from its plane to the screen's x and y.
bool screenPointToLocalPoint(const Mat4& m, Vec2 screen, Vec2& local) {
  float a = m.m[0], b = m.m[4], c = m.m[1], d = m.m[5];
  float det = a * d - b * c;
  if (std::fabs(det) < 1e-12f) return false;
  float x = screen.x - m.m[12], y = screen.y - m.m[13];
  // Inverse of the 2x2 part. With scale 2 and translation (100, 50), screen (110, 60) gives x = y
  // = 10 and det = 4, so local is (5, 5).
  local = {(d * x - b * y) / det, (a * y - c * x) / det};
  return true;
}

// The local point scaled by the determinant: the raycaster's test, without a division.
bool rectangleContainsScreenPoint(const Mat4& m, const Rect& r, Vec2 screen) {
  float a = m.m[0], b = m.m[4], c = m.m[1], d = m.m[5];
  float det = a * d - b * c;
  if (std::fabs(det) < 1e-12f) return false;
  float x = screen.x - m.m[12], y = screen.y - m.m[13];
  float lx = d * x - b * y, ly = a * y - c * x;
  // A mirrored rectangle has a negative determinant, which would reverse the comparisons below.
  // Negating all three values keeps the ratios.
  if (det < 0) {
    lx = -lx;
    ly = -ly;
    det = -det;
  }
  return lx >= r.x * det && lx <= r.xMax() * det && ly >= r.y * det && ly <= r.yMax() * det;
}

Rect screenBounds(const Mat4& m, const Rect& local) {
  Vec2 corners[] = {local.min(), {local.x, local.yMax()}, local.max(), {local.xMax(), local.y}};
  // Starts from a real corner, so the box does not stretch to the origin.
  Vec2 lo = m.transformPoint(Vec3(corners[0])).xy(), hi = lo;
  for (Vec2 c : corners) {
    Vec2 p = m.transformPoint(Vec3(c)).xy();
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine::ui::RectTransformUtility
