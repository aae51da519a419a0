// A slot that lets a taken item glide onto it. The slot stays empty during the glide (the item
// becomes its child on arrival), so another item can be dropped into it meanwhile.
#pragma once

#include "tween/Easing.h"
#include "ui/items/Slot.h"

namespace DeziDUzadu {

class EasedSlot : public Slot {
 public:
  void MoveToSlot(IDroppableItem& drop) override;

 private:
  friend struct EasedSlotFields;

  EasingTypes easing = EasingTypes::Linear;
  float animationLength = 0.5f;  // seconds of game time
};

}  // namespace DeziDUzadu
