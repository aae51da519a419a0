// What a pager asks of its pages: to leave and enter towards either side, to go back to the
// middle after a swipe that changed nothing, and to hear when they become current or stop being so.
// Up or right is the side of higher page indices, down or left that of lower ones.
#pragma once

#include "platform/core/SceneObject.h"

namespace DeziDUzadu {

class IPage {
 public:
  virtual ~IPage() = default;

  virtual engine::SceneObject& pageObject() = 0;
  virtual void leaveUpOrRight() = 0;
  virtual void enterUpOrRight() = 0;
  virtual void leaveDownOrLeft() = 0;
  virtual void enterDownOrLeft() = 0;
  virtual void returnToMiddle() = 0;
  virtual void onBecameActive() = 0;
  virtual void onBecameInactive() = 0;
};

}  // namespace DeziDUzadu
