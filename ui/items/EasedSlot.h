// A slot that lets a taken item glide onto it. The slot stays empty during the glide (the item
// becomes its child on arrival), so another item can be dropped into it meanwhile.
#pragma once

#include "platform/scene/Describe.h"
#include "tween/Easing.h"
#include "ui/items/Slot.h"

namespace DeziDUzadu {

class EasedSlot : public Slot {
 public:
  static void describe(engine::scene::TypeBuilder<EasedSlot>& t);
  void MoveToSlot(IDroppableItem& drop) override;

 private:

  EasingTypes easing = EasingTypes::Linear;
  float animationLength = 0.5f;  // seconds of game time
};

}  // namespace DeziDUzadu
