/*
 * Keeps the scene's list of live colliders current and turns local shapes into world-space ones
 * for the physics step. Enabling joins the list and disabling leaves it; the shape helpers add the
 * offset before applying the object's transform.
 */
#include "platform/physics2d/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/LiveComponents.h"
#include "platform/core/Transform.h"
#include "platform/scene/Registry.h"

namespace engine {

const std::vector<Collider2D*>& Collider2D::liveColliders(Scene& scene) {
  return liveComponents<Collider2D>(scene);
}

void Collider2D::onEnable() {
  joinLive(liveComponents<Collider2D>(object().scene()), *this, &Collider2D::liveIndex_);
  // Gives the next step zero motion, so a collider enabled again elsewhere is not swept across the
  // gap.
  hasPrevious_ = false;
}

void Collider2D::onDisable() {
  leaveLive(liveComponents<Collider2D>(object().scene()), *this, &Collider2D::liveIndex_);
}

Shape2D Collider2D::worldBox(Vec2 localCenter, Vec2 localHalfExtents) const {
  const Mat4& m = transform().localToWorld();
  Shape2D s;
  s.kind = Shape2D::Kind::Box;
  s.center = m.transformPoint(Vec3{localCenter + offset}).xy();
  // Absolute values keep the extents positive under turns and mirroring: a quarter turn makes half
  // extents 2 by 1 into 1 by 2.
  s.halfExtents = {std::fabs(m.m[0]) * localHalfExtents.x + std::fabs(m.m[4]) * localHalfExtents.y,
                   std::fabs(m.m[1]) * localHalfExtents.x + std::fabs(m.m[5]) * localHalfExtents.y};
  return s;
}

Shape2D Collider2D::worldCircle(Vec2 localCenter, float localRadius) const {
  const Mat4& m = transform().localToWorld();
  Shape2D s;
  s.kind = Shape2D::Kind::Circle;
  s.center = m.transformPoint(Vec3{localCenter + offset}).xy();
  float scale = std::max(Vec2{m.m[0], m.m[1]}.length(), Vec2{m.m[4], m.m[5]}.length());
  s.radius = std::fabs(localRadius) * scale;
  return s;
}

}  // namespace engine

using engine::Collider2D;

void Collider2D::describe(engine::scene::TypeBuilder<Collider2D>& t) {
  t.field("offset", &Collider2D::offset);
}
