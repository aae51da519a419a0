// A draggable item that glides back to its holder instead of jumping. It cannot be used while
// it glides, and it is unblocked when it arrives.
#pragma once

#include "tween/Easing.h"
#include "ui/items/DraggableItem.h"

namespace DeziDUzadu {

class EasedDraggableItem : public DraggableItem {
 public:
  void returnToPrevious() override;

 private:
  friend struct EasedDraggableItemFields;
  void arrivedBack();

  EasingTypes easing = EasingTypes::Linear;
  float animationLength = 0.5f;  // seconds of game time
};

}  // namespace DeziDUzadu
