// Base of the 2D trigger colliders. Every live collider takes part in the physics steps; it
// remembers where it was at the previous step so that fast movers are tested along their path.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/physics2d/Shape2D.h"
#include "platform/scene/Describe.h"

namespace engine {

class Collider2D : public Component {
 public:
  static void describe(engine::scene::TypeBuilder<Collider2D>& t);
  // Moves the shape's centre from the object's origin, in the object's local units.
  Vec2 offset;

  // The shape in world space now. Rotation is not followed: a turned box is taken as the
  // axis-aligned box around it, and a circle's radius follows the larger of the x and y scales.
  virtual Shape2D worldShape() const = 0;

  // Every live collider of the scene, in no particular order (read by the physics world).
  [[nodiscard]] static const std::vector<Collider2D*>& liveColliders(Scene& scene);

  void onEnable() override;
  void onDisable() override;

 protected:
  // The object's local-to-world transform applied to `localCenter` (offset included) and to
  // the half extents of an axis-aligned local box.
  Shape2D worldBox(Vec2 localCenter, Vec2 localHalfExtents) const;
  Shape2D worldCircle(Vec2 localCenter, float localRadius) const;

 private:
  friend class PhysicsWorld2D;

  std::int32_t liveIndex_ = -1;
  bool hasPrevious_ = false;  // false until the first step after becoming live
  Vec2 previousCenter_;
};

}  // namespace engine
