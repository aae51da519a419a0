// A draggable page whose movements are eased: it leaves from wherever it stands (for a swiped
// page, from where it was released), enters from the side it comes from, and goes back to the
// middle not interactable until it arrives.
#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Describe.h"
#include "platform/ui/CanvasGroup.h"
#include "tween/Easing.h"
#include "ui/pages/DraggablePage.h"

namespace DeziDUzadu {

class EasedDraggablePage : public DraggablePage {
 private:
  EasingTypes easing = EasingTypes::BounceIn;
  engine::Ref<engine::ui::CanvasGroup> cgroup;
  float animationLength = 0.7f;

 public:
  static void describe(engine::scene::TypeBuilder<EasedDraggablePage>& t);
  void leaveDownOrLeft() override;
  void leaveUpOrRight() override;
  void enterDownOrLeft() override;
  void enterUpOrRight() override;
  void returnToMiddle() override { returnToPrevious(previousPosition); }
  // Always back to the active position; the argument is not used.
  void returnToPrevious(engine::Vec2 oldPosition) override;

 private:
  void leaveTowards(PageController::Place place);
  void enterFrom(PageController::Place place);
};

}  // namespace DeziDUzadu
