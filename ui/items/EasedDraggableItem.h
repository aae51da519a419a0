// A draggable item that glides back to its holder instead of jumping. It cannot be used while
// it glides, and it is unblocked when it arrives.
#pragma once

#include "platform/scene/Describe.h"
#include "tween/Easing.h"
#include "ui/items/DraggableItem.h"

namespace DeziDUzadu {

class EasedDraggableItem : public DraggableItem {
 public:
  static void describe(engine::scene::TypeBuilder<EasedDraggableItem>& t);
  void returnToPrevious() override;

 private:
  void arrivedBack();

  EasingTypes easing = EasingTypes::Linear;
  float animationLength = 0.5f;  // seconds of game time
};

}  // namespace DeziDUzadu
