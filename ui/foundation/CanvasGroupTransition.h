// A menu transition that fades the canvas group of its object in or out, or with
// onlyInteractableAndRayCast only switches its input on or off and completes at once. Input is
// switched at the start: a closing menu stops taking input as its fade begins. Its length stays
// animationLength in either case, so an input-only transition beside a timed one wants a length
// of 0, or its instant completion becomes the menu's.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/scene/Describe.h"
#include "platform/ui/CanvasGroup.h"
#include "tween/Easing.h"
#include "ui/foundation/IMenuTransition.h"

namespace DeziDUzadu {

class CanvasGroupTransition : public engine::Component, public IMenuTransition {
 public:
  static void describe(engine::scene::TypeBuilder<CanvasGroupTransition>& t);
  EasingTypes easing = EasingTypes::Linear;
  float animationLength = 1;
  // The fade runs on the real clock, also while the game is paused.
  bool unscaled = false;
  bool onlyInteractableAndRayCast = false;

 private:
  engine::Ref<engine::ui::CanvasGroup> cgroup;

 public:
  void onCreate() override;

  float length() const override { return animationLength; }
  void setLength(float seconds) { animationLength = seconds; }
  void closeAnimation(Action onFinished) override;
  void openAnimation(Action onFinished) override;

 private:
  void play(bool open, Action onFinished);
};

}  // namespace DeziDUzadu
