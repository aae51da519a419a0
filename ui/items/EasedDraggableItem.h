// A draggable item that glides back to its holder instead of jumping. It cannot be used while
// it glides, and it is unblocked when it arrives. Caught during the glide, it stops there and is
// dragged as if it had arrived; it still belongs to the holder it was gliding back to.
#pragma once

#include "platform/core/Routine.h"
#include "platform/scene/Describe.h"
#include "tween/Easing.h"
#include "ui/items/DraggableItem.h"

namespace DeziDUzadu {

class EasedDraggableItem : public DraggableItem {
 public:
  static void describe(engine::scene::TypeBuilder<EasedDraggableItem>& t);
  void returnToPrevious() override;

 protected:
  bool stopReturning() override;

 private:
  void arrivedBack();

  EasingTypes easing = EasingTypes::Linear;
  float animationLength = 0.5f;  // seconds of game time
  engine::RoutineHandle glide;
  bool gliding = false;
};

}  // namespace DeziDUzadu
