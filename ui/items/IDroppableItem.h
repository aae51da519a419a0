// How inventories and slots see an item that the user drags: its object, where its drag began,
// and whether a slot is taking it in.
#pragma once

#include "platform/core/SceneObject.h"

namespace DeziDUzadu {

class IDroppableItem {
 public:
  virtual ~IDroppableItem() = default;

  // Puts the item back where its current drag began.
  virtual void returnToPrevious() = 0;
  // The scene object that carries the item.
  virtual engine::SceneObject& holdingObject() const = 0;
  // The object under which the item lay when its drag began; nullptr when there is none (any more).
  virtual engine::SceneObject* previousParent() const = 0;
  // While set, the end of the drag does not send the item back: a slot is taking it in.
  virtual bool blocked() const = 0;
  virtual void setBlocked(bool blocked) = 0;
};

}  // namespace DeziDUzadu
