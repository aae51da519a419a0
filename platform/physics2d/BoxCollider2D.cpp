/*
 * Computes the box's world shape by handing worldBox either its own size or, when that is zero,
 * the object's rectangle.
 */
#include "platform/physics2d/BoxCollider2D.h"

#include "platform/core/RectTransform.h"
#include "platform/scene/Registry.h"

namespace engine {

Shape2D BoxCollider2D::worldShape() const {
  const RectTransform* rect = rectTransform();
  // Both sides must be zero to fall back; (0, 5) keeps its zero local width.
  if (size == Vec2{} && rect) {
    Rect r = rect->rect();
    return worldBox(r.center(), r.size() * 0.5f);
  }
  return worldBox({}, size * 0.5f);
}

}  // namespace engine

using engine::BoxCollider2D;

void BoxCollider2D::describe(engine::scene::TypeBuilder<BoxCollider2D>& t) {
  t.base<engine::Collider2D>();
  t.field("size", &BoxCollider2D::size);
}
