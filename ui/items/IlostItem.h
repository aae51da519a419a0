// Raised up the hierarchy from the place an item came from when another inventory takes it.
#pragma once

#include "platform/ui/EventHandlers.h"
#include "ui/items/IDroppableItem.h"

namespace DeziDUzadu {

class IlostItem : public virtual engine::ui::IEventSystemHandler {
 public:
  // `item`, which lay below the receiver, has been taken by another inventory.
  virtual void lostItem(IDroppableItem& item) = 0;
};

}  // namespace DeziDUzadu
