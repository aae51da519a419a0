// Swipe to dismiss: the object fades while it is dragged beyond a distance threshold (a fraction
// of the screen's width, or height when vertical); released beyond it, it fades out and then
// raises onSwipedEvent; released within it, it springs back, not interactable on the way.
#pragma once

#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"
#include "platform/scene/Describe.h"
#include "platform/ui/CanvasGroup.h"
#include "tween/Easing.h"
#include "ui/pages/Swipable.h"

namespace DeziDUzadu {

class EasedSwipable : public Swipable {
 protected:
  EasingTypes easing = EasingTypes::ElasticOut;
  float swipeDistanceThreshold = 0.5f;

 private:
  engine::SceneEvent<> onSwipedEvent;
  engine::Ref<engine::ui::CanvasGroup> cgroup;

 public:
  static void describe(engine::scene::TypeBuilder<EasedSwipable>& t);
  // Raised once a swiped object has faded out; what becomes of it is up to the listeners.
  engine::SceneEvent<>& swipedEvent() { return onSwipedEvent; }

  // Beyond the threshold; exactly at it is not a swipe.
  bool boundsCheck() override;
  // The same, handing back the distance from the drag's start as a fraction of the screen.
  bool boundsCheck(float& relativeDistance);
  void visualizeDrag() override;
  void returnToPrevious(engine::Vec2 oldPosition) override;
  void disposeOf() override;
};

}  // namespace DeziDUzadu
