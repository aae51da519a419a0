// One pointer (the mouse or a finger) as the event system tracks it from frame to frame, and
// what it hands to pointer handlers. Positions are screen points, which are also the world
// points of screen-space canvases. Objects are liveness references: a destroyed one reads empty.
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/BaseEventData.h"
#include "platform/ui/Graphic.h"

namespace engine::ui {

enum class PointerButton { Left, Right, Middle };

struct RaycastResult {
  Ref<Graphic> graphic;
  Ref<SceneObject> object;  // the graphic's object
  Vec2 screenPosition;
};

class PointerEventData : public BaseEventData {
 public:
  static constexpr int kMouseId = -1;  // touches use their finger id

  int pointerId = kMouseId;
  PointerButton button = PointerButton::Left;
  Vec2 position;       // now
  Vec2 delta;          // since the last frame
  Vec2 pressPosition;  // where the current press began
  Vec2 scrollDelta;    // wheel notches this frame; y > 0 is away from the user

  RaycastResult pointerCurrentRaycast;  // what the pointer is over now
  RaycastResult pointerPressRaycast;    // what it was over when pressed

  Ref<SceneObject> pointerEnter;          // the object the pointer is over (its enter was sent)
  Ref<SceneObject> pointerPress;          // the object that received the press
  Ref<SceneObject> rawPointerPress;       // the object under the pointer at the press
  Ref<SceneObject> pointerClick;          // the object that a release here would click
  Ref<SceneObject> lastPress;             // the previous press's receiver, for click counts
  Ref<SceneObject> pointerDrag;           // the object that receives the drag
  std::vector<Ref<SceneObject>> hovered;  // the pointer's enter chain

  int clickCount = 0;
  double clickTime = 0;  // unscaled seconds of the last press
  bool eligibleForClick = false;
  bool dragging = false;
  // Initialising a potential drag may turn this off so that dragging starts at once.
  bool useDragThreshold = true;

  [[nodiscard]] bool isPointerMoving() const { return delta.x != 0 || delta.y != 0; }
  // The pointer's position in `rect`'s local space; false when the rectangle is seen edge-on.
  bool localPosition(const RectTransform& rect, Vec2& local) const;
};

}  // namespace engine::ui
