#include "ui/items/DraggableItem.h"

#include "platform/core/Log.h"
#include "platform/scene/Registry.h"

namespace DeziDUzadu {

void DraggableItem::describe(engine::scene::TypeBuilder<DraggableItem>& t) {
  t.method("returnToPrevious", &DraggableItem::returnToPrevious);
}

void DraggableItem::onCreate() {
  canvasgroup.reset(getComponent<engine::ui::CanvasGroup>());
  canvas.reset(object().getComponentInParent<engine::ui::Canvas>());
}

bool DraggableItem::canDrag() const {
  // An item carrying the canvas itself would have to become its own child.
  return canvasgroup && canvas && &canvas->object() != &object();
}

void DraggableItem::onBeginDrag(engine::ui::PointerEventData& eventData) {
  if (!canDrag()) {
    engine::log(type().name + " on '" + object().name() +
                "' cannot be dragged: it needs a canvas group on its object and a canvas above it");
    return;
  }
  const engine::Vec3 world = transform().position();
  pointerOffset = eventData.position - engine::Vec2{world.x, world.y};
  if (!stopReturning()) {
    previousPosition = {world.x, world.y};
    previousHolder.reset(object().parent());
  }
  // Local placement kept: the drag handler places the item in this same frame.
  object().setParent(&canvas->object(), false);
  object().setAsLastSibling();
  canvasgroup->setBlocksRaycasts(false);
}

void DraggableItem::onDrag(engine::ui::PointerEventData& eventData) {
  if (!canDrag()) return;
  const engine::Vec2 at = eventData.position - pointerOffset;
  transform().setPosition({at.x, at.y, 0});
}

void DraggableItem::onEndDrag([[maybe_unused]] engine::ui::PointerEventData& eventData) {
  if (!canDrag()) return;
  canvasgroup->setBlocksRaycasts(true);
  if (object().parent() == &canvas->object() && !block) returnToPrevious();
}

// Back home it is at rest: a later drag that ends nowhere returns it again, as any other.
void DraggableItem::returnToPrevious() {
  block = false;
  transform().setPosition({previousPosition.x, previousPosition.y, 0});
  // A holder destroyed meanwhile leaves the item where it came from, under the canvas.
  if (engine::SceneObject* holder = previousHolder.get()) object().setParent(holder, true);
}

}  // namespace DeziDUzadu
