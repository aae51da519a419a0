/*
 * Projects world points to screen pixels with a left-handed perspective in which w is the
 * camera-space depth.
 */
#include "platform/render/CameraView.h"

#include <cmath>

namespace engine {

Mat4 CameraView::projection() const {
  float focal = 1.0f / std::tan(fieldOfView * kDegToRad * 0.5f);
  float aspect = screenSize.y > 0 ? screenSize.x / screenSize.y : 1.0f;
  float range = farPlane - nearPlane;
  Mat4 p;
  p.m[0] = focal / aspect;
  p.m[5] = focal;
  p.m[10] = farPlane / range;
  p.m[11] = 1;  // w takes the depth
  p.m[14] = -nearPlane * farPlane / range;
  p.m[15] = 0;
  return p;
}

Vec3 CameraView::worldToScreen(Vec3 world) const {
  Vec3 eye = toCameraSpace(world);
  Mat4 p = projection();
  float w = eye.z;
  // Avoids dividing by zero level with the camera; points behind it still get mirrored x and y, so
  // check the depth.
  if (std::fabs(w) < 1e-6f) w = 1e-6f;
  float ndcX = (p.m[0] * eye.x) / w, ndcY = (p.m[5] * eye.y) / w;
  return {(ndcX + 1) * 0.5f * screenSize.x, (ndcY + 1) * 0.5f * screenSize.y, eye.z};
}

}  // namespace engine
