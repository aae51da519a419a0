/*
 * Computes the circle's world shape by handing worldCircle either its own radius or, when that is
 * zero, one fitted to the object's rectangle.
 */
#include "platform/physics2d/CircleCollider2D.h"

#include <algorithm>

#include "platform/core/RectTransform.h"
#include "platform/scene/Registry.h"

namespace engine {

Shape2D CircleCollider2D::worldShape() const {
  const RectTransform* rect = rectTransform();
  if (radius == 0 && rect) {
    Rect r = rect->rect();
    // A 40 by 100 rectangle gives a local radius of 20.
    return worldCircle(r.center(), std::min(r.width, r.height) * 0.5f);
  }
  return worldCircle({}, radius);
}

}  // namespace engine

using engine::CircleCollider2D;

void CircleCollider2D::describe(engine::scene::TypeBuilder<CircleCollider2D>& t) {
  t.base<engine::Collider2D>();
  t.field("radius", &CircleCollider2D::radius);
}
