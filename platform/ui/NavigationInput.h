// Keyboard events to the selected object: move (arrow keys, with key repeat), submit (Return,
// keypad Enter) and cancel (Escape).
#pragma once

#include "platform/ui/AxisEventData.h"
#include "platform/ui/BaseEventData.h"
#include "platform/ui/KeyRepeat.h"

namespace engine::ui {

class EventSystem;

class NavigationInput {
 public:
  void process(EventSystem& system);

 private:
  MoveDirection heldDirection() const;

  KeyRepeat repeat_;
  AxisEventData move_;
  BaseEventData submit_;
};

}  // namespace engine::ui
