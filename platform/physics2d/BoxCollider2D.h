// An axis-aligned trigger box. Without a size it covers the object's rectangle.
#pragma once

#include "platform/physics2d/Collider2D.h"
#include "platform/scene/Describe.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  static void describe(engine::scene::TypeBuilder<BoxCollider2D>& t);
  // Local width and height; (0, 0) takes the rectangle of a user-interface object (its centre,
  // whatever the pivot, plus the offset).
  Vec2 size;

  Shape2D worldShape() const override;
};

}  // namespace engine
