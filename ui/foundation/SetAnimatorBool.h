// Lets buttons set, clear or toggle a bool parameter, by name, of the animation state machine on
// the same object.
//
//   "onClick": [{"target": "/Canvas/Panel:SetAnimatorBool", "method": "toggleBool", "argument": "show"}]
#pragma once

#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/scene/Describe.h"

namespace DeziDUzadu {

class SetAnimatorBool : public engine::Component {
 public:
  static void describe(engine::scene::TypeBuilder<SetAnimatorBool>& t);
  // Takes the state machine of its own object.
  void onStart() override;

  void setBoolTrue(std::string name);
  void setBoolFalse(std::string name);
  void toggleBool(std::string name);

 private:
  // The state machine; logs and gives nothing when there is none.
  engine::Animator* animator() const;

  engine::Ref<engine::Animator> anim;
};

}  // namespace DeziDUzadu
