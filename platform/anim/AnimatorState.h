// A state of an animation state machine: the clip it plays, its behaviours and its ways out.
#pragma once

#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/anim/StateTransition.h"

namespace engine {

struct AnimatorState {
  std::string name;
  float speed = 1;  // multiplies the animator's own speed
  AnimationClip clip;
  std::vector<StateBehaviourPrototype> behaviours;
  std::vector<StateTransition> transitions;  // tried in order
  int hash = 0;                              // nameHash(name)
};

}  // namespace engine
