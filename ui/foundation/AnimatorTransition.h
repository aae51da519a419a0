// A menu transition that drives a bool parameter of an animation state machine: true to open,
// false to close. Completion is timed: it comes animationLength seconds of game time after the
// call, whatever the state machine does meanwhile.
#pragma once

#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/scene/Describe.h"
#include "ui/foundation/IMenuTransition.h"

namespace DeziDUzadu {

class AnimatorTransition : public engine::Component, public IMenuTransition {
 public:
  static void describe(engine::scene::TypeBuilder<AnimatorTransition>& t);
  engine::Ref<engine::Animator> anim;
  std::string AnimatorBoolAlias = "open";
  // The identifier of AnimatorBoolAlias, looked up when the component is created.
  int boolID = 0;
  float animationLength = 3;

  void onCreate() override;

  float length() const override { return animationLength; }
  void closeAnimation(Action onFinished) override;
  void openAnimation(Action onFinished) override;

 private:
  void play(bool open, Action onFinished);
};

}  // namespace DeziDUzadu
