/*
 * Hands each click to the controller found at creation, with this object's rectangle as target;
 * without a controller the click does nothing.
 */
#include "ui/lists/CenterOnClick.h"

#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"

namespace DeziDUzadu {

void CenterOnClick::onCreate() { controller = object().getComponentInParent<ScrollRectController>(); }

void CenterOnClick::onPointerClick(engine::ui::PointerEventData&) {
  if (ScrollRectController* scroller = controller.get()) scroller->centerOn(rectTransform());
}

}  // namespace DeziDUzadu
