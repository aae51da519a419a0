// A state of an animation state machine: the clip it plays, its behaviours and its ways out.
#pragma once

#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/anim/StateTransition.h"
#include "platform/scene/Describe.h"

namespace engine {

struct AnimatorState {
  static void describe(engine::scene::StructBuilder<AnimatorState>& t);
  std::string name;
  float speed = 1;  // multiplies the animator's own speed
  AnimationClip clip;
  std::vector<StateBehaviourPrototype> behaviours;
  std::vector<StateTransition> transitions;  // tried in order
  int hash = 0;                              // nameHash(name)
};

}  // namespace engine
