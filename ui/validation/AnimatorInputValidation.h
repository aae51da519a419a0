// Shows the outcome of each validation in a bool parameter of an animation state machine
// (true: valid), after the plain handlers' "Invalid" and "Valid" log lines.
//
//   {"type": "AnimatorInputValidation", "anim": "/Canvas/Name:Animator", "AnimatorBoolAlias": "highlight"}
#pragma once

#include <string>

#include "platform/anim/Animator.h"
#include "platform/scene/Describe.h"
#include "ui/validation/InputValidation.h"

namespace DeziDUzadu {

class AnimatorInputValidation : public InputValidation {
 protected:
  engine::Ref<engine::Animator> anim;
  std::string AnimatorBoolAlias;

 public:
  static void describe(engine::scene::TypeBuilder<AnimatorInputValidation>& t);
  // Also looks up the parameter: a later change of AnimatorBoolAlias has no effect.
  void onCreate() override;

 protected:
  void handleInputFailure(const std::string& failuremessage) override;
  void handleInputSuccess() override;

 private:
  void show(bool valid);

  int boolId_ = 0;
};

}  // namespace DeziDUzadu
