// An animation-state behaviour that switches an object on when its state is entered and off when
// it is left (or the other way round): the animated object itself, or with `parent` its parent.
// An animator stands still while its object is inactive, so hiding its own object (or its
// parent) holds the state until something shows the object again.
//
//   "behaviours": [{"type": "StateObjectDeactivator", "ActivateOnEnter": false, "parent": true}]
#pragma once

#include "platform/anim/Animator.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Describe.h"

namespace DeziDUzadu {

class StateObjectDeactivator : public engine::StateMachineBehaviour {
 public:
  static void describe(engine::scene::StructBuilder<StateObjectDeactivator>& t);
  bool ActivateOnEnter = false;
  bool parent = false;

  void onStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
  void onStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;

 private:
  // Nothing, for the parent of an object without one.
  engine::SceneObject* target(const engine::Animator& animator) const;
};

}  // namespace DeziDUzadu
