/*
 * Passes an item dropped on an empty slot to the inventory above, which may answer by calling
 * MoveToSlot.
 */
#include "ui/items/Slot.h"

#include "platform/core/Hierarchy.h"
#include "platform/scene/Registry.h"
#include "ui/items/IgainedItem.h"

namespace DeziDUzadu {

void Slot::onDrop(engine::ui::PointerEventData& eventData) {
  if (!Item()) setItem(eventData.pointerDrag.get());
}

void Slot::setItem(engine::SceneObject* dropped) {
  IDroppableItem* droppable = dropped ? dropped->getComponent<IDroppableItem>() : nullptr;
  if (!droppable) return;
  // Set before the report, because MoveToSlot may clear it during that call; set afterwards, it
  // would stay on.
  droppable->setBlocked(true);
  engine::executeUp<IgainedItem>(&object(),
                                 [&](IgainedItem& inventory) { inventory.gainedItem(*droppable, *this); });
}

void Slot::MoveToSlot(IDroppableItem& drop) {
  engine::SceneObject& item = drop.holdingObject();
  item.setParent(&object(), true);
  // Comes after setParent, since the zero is relative to the new parent.
  item.transform().setLocalPosition({0, 0, 0});
  drop.setBlocked(false);
}

}  // namespace DeziDUzadu
