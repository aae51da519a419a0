// Moves the scroll view on its object programmatically: jumpTo goes to a normalised position
// (0 left or bottom, 1 right or top), at once or eased with the tween engine, and centerOn
// brings a rectangle's pivot to the middle of the view. While an eased jump runs the user's
// scrolling can be switched off; otherwise a drag that begins stops the jump.
//
//   controller.centerOn(item.rectTransform());
#pragma once

#include "platform/core/Math.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/scene/Describe.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/ScrollRect.h"
#include "tween/Easing.h"

namespace DeziDUzadu {

class ScrollRectController : public engine::Component, public engine::ui::IBeginDragHandler {
 private:
  bool blockUserInputDuringScroll = true;
  bool eased = true;
  EasingTypes easing = EasingTypes::Linear;
  float animationLength = 1;  // seconds of game time

 public:
  static void describe(engine::scene::TypeBuilder<ScrollRectController>& t);
  engine::Ref<engine::ui::ScrollRect> scrollRect;  // the scroll view on this object, taken at creation

 private:
  bool moving = false;    // an eased jump has started and not completed
  bool vertical = false;  // the scroll view's flags from before input was blocked
  bool horizontal = false;
  engine::RoutineHandle scrollRoutine;
  engine::Ref<engine::RectTransform> contentRect;
  engine::Ref<engine::RectTransform> viewRect;  // the content's parent, taken as the visible window

 public:
  // Without blocking, the user's drag wins over a running jump.
  void onBeginDrag(engine::ui::PointerEventData& eventData) override;
  void onCreate() override;

  // Along the vertical axis if the user may scroll it, else the horizontal one, else not at all.
  void jumpTo(float scrollPosition);
  // Along both axes, whatever the user may scroll.
  void jumpTo(engine::Vec2 scrollPosition);
  // Centres `target`'s pivot; an axis without scroll range keeps its position, and a scroll view
  // that is not unrestricted stops at its ends.
  void centerOn(engine::RectTransform* target);
  // Stops the running jump where it is. Blocked input stays blocked until a later jump completes.
  void abortScrollMovement();

 private:
  // Stops a running jump, blocks input unless a jump already did, and marks a jump as moving.
  void beginJump();
  void completeJump();
  void blockInput();
  void resetInput();
};

}  // namespace DeziDUzadu
