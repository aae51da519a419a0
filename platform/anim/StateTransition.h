// A way out of a state: conditions on parameters, an optional exit time, and a cross-fade.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Describe.h"

namespace engine {

// true / false: a bool is set or clear, a trigger is set; the rest compare ints and floats
// with the threshold (floats: greater and less only).
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct TransitionCondition {
  static void describe(engine::scene::StructBuilder<TransitionCondition>& t);
  std::string parameter;
  ConditionMode mode = ConditionMode::If;
  double threshold = 0;
  int parameterIndex = -1;  // into the controller's parameters
};

struct StateTransition {
  static void describe(engine::scene::StructBuilder<StateTransition>& t);
  std::string to;
  // Seconds of cross-fade from the state's pose to the destination's; 0 switches at once.
  float duration = 0;
  // Normalized time of the state from which the transition may be taken; negative: any time.
  float exitTime = -1;
  std::vector<TransitionCondition> conditions;  // all must hold
  int destination = -1;                         // into the controller's states

  [[nodiscard]] bool hasExitTime() const { return exitTime >= 0; }
};

}  // namespace engine
