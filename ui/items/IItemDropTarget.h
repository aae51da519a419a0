// How an inventory sees a slot: a place that can take a dropped item in.
#pragma once

#include "ui/items/IDroppableItem.h"

namespace DeziDUzadu {

class IItemDropTarget {
 public:
  virtual ~IItemDropTarget() = default;

  // Makes the item a child of the slot and clears its blocked flag once it is in place.
  virtual void MoveToSlot(IDroppableItem& droppable) = 0;
};

}  // namespace DeziDUzadu
