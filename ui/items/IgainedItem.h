// Raised up the hierarchy from a slot when an item is dropped into it; the inventory above the
// slot decides whether it takes the item.
#pragma once

#include "platform/ui/EventHandlers.h"
#include "ui/items/IDroppableItem.h"
#include "ui/items/IItemDropTarget.h"

namespace DeziDUzadu {

class IgainedItem : public virtual engine::ui::IEventSystemHandler {
 public:
  // `item` was dropped into `targetSlot`, which lies below the receiver.
  virtual void gainedItem(IDroppableItem& item, IItemDropTarget& targetSlot) = 0;
};

}  // namespace DeziDUzadu
