// A page that is not dragged and slides in and out with eased movements. While it slides out it
// holds its pager's Blocked flag, so a pager that blocks during transitions refuses further
// changes until the slide has ended (a slide stopped early leaves the flag set).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"
#include "platform/scene/Describe.h"
#include "tween/Easing.h"
#include "ui/pages/IPage.h"
#include "ui/pages/PageController.h"

namespace DeziDUzadu {

class EasedPage : public engine::Component, public IPage {
 protected:
  engine::Ref<PageController> controller;
  float animationLength = 0.5f;
  EasingTypes easing = EasingTypes::Linear;

 public:
  static void describe(engine::scene::TypeBuilder<EasedPage>& t);
  engine::SceneEvent<> OnActivation;
  engine::SceneEvent<> OnDeactivation;

  engine::SceneObject& pageObject() override { return object(); }
  void leaveUpOrRight() override { slideOut(PageController::Place::RightOrUp); }
  void enterUpOrRight() override { slideIn(PageController::Place::RightOrUp); }
  void leaveDownOrLeft() override { slideOut(PageController::Place::LeftOrDown); }
  void enterDownOrLeft() override { slideIn(PageController::Place::LeftOrDown); }
  // Never displaced by a drag, so there is nothing to undo.
  void returnToMiddle() override {}
  void onBecameActive() override { OnActivation.invoke(); }
  void onBecameInactive() override { OnDeactivation.invoke(); }

 private:
  void slideOut(PageController::Place towards);
  void slideIn(PageController::Place from);
};

}  // namespace DeziDUzadu
