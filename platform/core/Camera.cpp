/*
 * Finds the main camera and converts points between world and screen with a pinhole projection.
 * Both directions derive the focal length from screen height and vertical field of view, and both
 * leave out the object's scale.
 */
#include "platform/core/Camera.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace engine {

Camera* Camera::main() {
  if (!Engine::exists() || !Engine::current().scenes().hasActive()) return nullptr;
  std::vector<Camera*> cameras;
  Engine::current().scene().findObjectsByType<Camera>(cameras);
  for (Camera* c : cameras)
    if (c->isActiveAndEnabled() && c->object().compareTag("MainCamera")) return c;
  return nullptr;
}

Mat4 Camera::worldToCamera() const {
  return Mat4::trs(transform().position(), transform().rotation(), Vec3::one()).inverseAffine();
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
  Vec2 screen = engine().screenSize();
  Vec3 local = worldToCamera().transformPoint(world);
  // The focal length is in screen units: a height of 720 and a 60 degree view give 360 / tan(30°),
  // about 624.
  float focal = (screen.y * 0.5f) / std::tan(fieldOfView * 0.5f * kDegToRad);
  float depth = local.z;
  // Near zero depth a fixed factor avoids dividing by zero. Behind the camera the factor is
  // negative and mirrors x and y about the screen centre, so check z first.
  float inv = std::fabs(depth) > 1e-6f ? 1.0f / depth : 1e6f;
  return {screen.x * 0.5f + local.x * focal * inv, screen.y * 0.5f + local.y * focal * inv, depth};
}

Vec3 Camera::screenToWorldPoint(Vec3 point) const {
  Vec2 screen = engine().screenSize();
  float focal = (screen.y * 0.5f) / std::tan(fieldOfView * 0.5f * kDegToRad);
  Vec3 local{(point.x - screen.x * 0.5f) * point.z / focal, (point.y - screen.y * 0.5f) * point.z / focal, point.z};
  return Mat4::trs(transform().position(), transform().rotation(), Vec3::one()).transformPoint(local);
}

}  // namespace engine
