/*
 * Sends an item back by tween and puts it under its holder only on arrival. A glide ends either in
 * arrivedBack or, when the item is caught, in stopReturning; both clear `gliding`, unblock the
 * item and make it interactable again.
 */
#include "ui/items/EasedDraggableItem.h"

#include "platform/scene/Registry.h"
#include "tween/Shortcuts.h"
#include "tween/TweenManager.h"

namespace DeziDUzadu {

void EasedDraggableItem::describe(engine::scene::TypeBuilder<EasedDraggableItem>& t) {
  t.base<DraggableItem>();
  t.field("easing", &EasedDraggableItem::easing);
  t.field("animationLength", &EasedDraggableItem::animationLength);
}

void EasedDraggableItem::returnToPrevious() {
  if (canvasgroup) canvasgroup->setInteractable(false);
  // Set before the tween starts: a glide of no length arrives inside MoveTo.
  gliding = true;
  // The callback holds a Ref to the item, so an item destroyed during the glide is not touched.
  glide = ExtensionMethods::MoveTo(transform(), {previousPosition.x, previousPosition.y, 0}, animationLength, easing,
                                   false, Tween::TweenRepeat::Once, [self = engine::Ref<EasedDraggableItem>(this)] {
                                     if (self) self->arrivedBack();
                                   });
}

bool EasedDraggableItem::stopReturning() {
  // False makes onBeginDrag record a new position and holder; true makes it keep those the glide
  // was heading for.
  if (!gliding) return false;
  gliding = false;
  // A tween left running would pull the item from the pointer and reparent it in mid-drag.
  TweenManager::instance().stopTween(glide);
  if (canvasgroup) canvasgroup->setInteractable(true);
  setBlocked(false);
  return true;
}

// Until now the item has glided under the canvas.
void EasedDraggableItem::arrivedBack() {
  gliding = false;
  if (canvasgroup) canvasgroup->setInteractable(true);
  if (engine::SceneObject* holder = previousHolder.get()) object().setParent(holder, true);
  setBlocked(false);
}

}  // namespace DeziDUzadu
