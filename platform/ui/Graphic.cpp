// Graphic: its scene fields and the layout notice of a size change.
#include "platform/ui/Graphic.h"

#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"
#include "platform/ui/detail/LayoutRebuilder.h"

namespace engine::ui {

void Graphic::setLayoutDirty() {
  if (RectTransform* rect = rectTransform(); rect && isActiveAndEnabled()) markLayoutForRebuild(*rect);
}

}  // namespace engine::ui

using engine::ui::Graphic;

void Graphic::describe(engine::scene::TypeBuilder<Graphic>& t) {
  t.property("color", &Graphic::color, &Graphic::setColor);
  t.property("raycastTarget", &Graphic::raycastTarget, &Graphic::setRaycastTarget);
}
