// A move of the selection (arrow keys), with its direction.
#pragma once

#include "platform/core/Math.h"
#include "platform/ui/BaseEventData.h"

namespace engine::ui {

enum class MoveDirection { Left, Up, Right, Down, None };

class AxisEventData : public BaseEventData {
 public:
  MoveDirection moveDir = MoveDirection::None;
  Vec2 moveVector;
};

}  // namespace engine::ui
