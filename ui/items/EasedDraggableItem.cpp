#include "ui/items/EasedDraggableItem.h"

#include "platform/scene/Registry.h"
#include "tween/Shortcuts.h"

namespace DeziDUzadu {

void EasedDraggableItem::describe(engine::scene::TypeBuilder<EasedDraggableItem>& t) {
  t.base<DraggableItem>();
  t.field("easing", &EasedDraggableItem::easing);
  t.field("animationLength", &EasedDraggableItem::animationLength);
}

void EasedDraggableItem::returnToPrevious() {
  if (canvasgroup) canvasgroup->setInteractable(false);
  ExtensionMethods::MoveTo(transform(), {previousPosition.x, previousPosition.y, 0}, animationLength, easing, false,
                           Tween::TweenRepeat::Once, [self = engine::Ref<EasedDraggableItem>(this)] {
                             if (self) self->arrivedBack();
                           });
}

// Until now the item has glided under the canvas.
void EasedDraggableItem::arrivedBack() {
  if (canvasgroup) canvasgroup->setInteractable(true);
  if (engine::SceneObject* holder = previousHolder.get()) object().setParent(holder, true);
  setBlocked(false);
}

}  // namespace DeziDUzadu
