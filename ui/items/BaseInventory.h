// An item menu that takes part in drag and drop: a slot below it reports a dropped item
// (IgainedItem); the inventory takes the item if it carries a T, tells the inventory the item
// came from (IlostItem) and lets the slot take it in, or else sends the item back.
//
//   class AppleInventory : public BaseInventory<Apple> {
//     void addedNewItem(Apple& apple) override;  // and lostItem() for the other direction
//   };
#pragma once

#include "platform/core/Hierarchy.h"
#include "ui/items/BaseItemMenu.h"
#include "ui/items/IgainedItem.h"
#include "ui/items/IlostItem.h"

namespace DeziDUzadu {

template <class T>
class BaseInventory : public BaseItemMenu<T>, public IgainedItem, public IlostItem {
 public:
  void gainedItem(IDroppableItem& item, IItemDropTarget& slotTarget) override;
  void lostItem(IDroppableItem& item) override;
  // The items placed below the inventory in the scene are its stock from the start.
  void onCreate() override { this->registerChildrenAsItems(); }

 protected:
  BaseInventory() = default;

  // After a dropped item from elsewhere has been registered, before its slot takes it in.
  virtual void addedNewItem([[maybe_unused]] T& newItem) {}
  // After another inventory has taken an item from below this one (and it has been removed here).
  virtual void lostItem() {}
};

template <class T>
void BaseInventory<T>::gainedItem(IDroppableItem& item, IItemDropTarget& slotTarget) {
  T* newItem = item.holdingObject().template getComponent<T>();
  if (!newItem) {
    item.returnToPrevious();
    return;
  }
  // Already ours: a move between two of our slots, which concerns no one else.
  if (!this->itemExists(newItem->instanceId())) {
    if (engine::SceneObject* origin = item.previousParent())
      engine::executeUp<IlostItem>(origin, [&item](IlostItem& previousOwner) { previousOwner.lostItem(item); });
    this->registerItem(*newItem);
    addedNewItem(*newItem);
  }
  slotTarget.MoveToSlot(item);
}

template <class T>
void BaseInventory<T>::lostItem(IDroppableItem& item) {
  T* lost = item.holdingObject().template getComponent<T>();
  if (!lost) return;
  this->removeItem(lost->instanceId());
  lostItem();
}

}  // namespace DeziDUzadu
