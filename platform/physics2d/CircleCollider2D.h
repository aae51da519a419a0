// A trigger circle. Without a radius it is the largest circle inside the object's rectangle.
#pragma once

#include "platform/physics2d/Collider2D.h"
#include "platform/scene/Describe.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  static void describe(engine::scene::TypeBuilder<CircleCollider2D>& t);
  // Local radius; 0 takes half the shorter side of a user-interface object's rectangle (centred
  // on the rectangle, whatever the pivot, plus the offset).
  float radius = 0;

  Shape2D worldShape() const override;
};

}  // namespace engine
