// A place for one item. An item dropped into an empty slot is blocked (so that its drag end does
// not send it back) and reported up the hierarchy (IgainedItem); the inventory above decides
// whether the slot takes it in (MoveToSlot) or sends it back. A slot's only child is its item.
#pragma once

#include "platform/core/SceneObject.h"
#include "platform/ui/EventHandlers.h"
#include "ui/items/IItemDropTarget.h"

namespace DeziDUzadu {

class Slot : public engine::Component, public engine::ui::IDropHandler, public IItemDropTarget {
 public:
  // The slot's first child, whatever it is; nullptr when the slot is empty.
  engine::SceneObject* Item() const { return object().childCount() > 0 ? object().child(0) : nullptr; }
  // The first T on the item; nullptr when the slot is empty.
  template <class T>
  T* ItemComponent() const {
    engine::SceneObject* item = Item();
    return item ? item->getComponent<T>() : nullptr;
  }

  // An occupied slot ignores the drop: the item then returns when its drag ends.
  void onDrop(engine::ui::PointerEventData& eventData) override;
  // Takes the item in at once, onto the slot's pivot.
  void MoveToSlot(IDroppableItem& drop) override;

 private:
  // Offers the dropped object to the inventory above.
  void setItem(engine::SceneObject* dropped);
};

}  // namespace DeziDUzadu
