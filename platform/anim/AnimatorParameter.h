// A parameter of an animation state machine: the value that transition conditions test.
#pragma once

#include <string>

namespace engine {

enum class AnimatorParameterType { Bool, Trigger, Int, Float };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  double defaultValue = 0;  // bools and triggers: 0 or 1
  int hash = 0;             // nameHash(name)
};

}  // namespace engine
