// Makes a user-interface object draggable along one axis and decides at the release whether it
// was swiped away or goes back to where the drag began. Pointer positions are used as world
// positions, so the object follows the pointer one to one on a screen-space canvas. What a swipe
// does, how the object goes back and how a drag is shown are for derived classes to replace;
// the plain form never counts a drag as a swipe and jumps back.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/Describe.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventHandlers.h"
#include "tween/Easing.h"

namespace DeziDUzadu {

class Swipable : public engine::Component,
                 public engine::ui::IBeginDragHandler,
                 public engine::ui::IDragHandler,
                 public engine::ui::IEndDragHandler {
 protected:
  // The world position when the current drag began, and the grip: pointer minus that position.
  engine::Vec2 previousPosition;
  engine::Vec2 pointerOffset;
  bool vertical = false;

 public:
  static void describe(engine::scene::TypeBuilder<Swipable>& t);
  void onBeginDrag(engine::ui::PointerEventData& eventData) override;
  void onDrag(engine::ui::PointerEventData& eventData) override;
  void onEndDrag(engine::ui::PointerEventData& eventData) override;
  // Every caller passes previousPosition; the plain form reads the field itself.
  virtual void returnToPrevious(engine::Vec2 oldPosition);
  // True when the drag counts as a swipe.
  virtual bool boundsCheck();
  virtual void disposeOf();
  virtual void visualizeDrag();

 protected:
  // Eases the object to `target` with `group` not interactable until it arrives. A missing group
  // is logged; the object moves all the same.
  void easeBack(const engine::Ref<engine::ui::CanvasGroup>& group, engine::Vec3 target, float length,
                EasingTypes easing);
};

}  // namespace DeziDUzadu
