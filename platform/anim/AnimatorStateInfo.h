// What a state machine reports of a playing state.
#pragma once

#include <string_view>

#include "platform/anim/NameHash.h"

namespace engine {

struct AnimatorStateInfo {
  int nameHash = 0;          // of the state's name; 0: no state
  float normalizedTime = 0;  // seconds played × speed / length; keeps growing past 1
  float length = 0;          // of the state's clip, in seconds
  float speed = 1;
  bool loop = false;

  [[nodiscard]] bool isName(std::string_view name) const { return nameHash == engine::nameHash(name); }
};

}  // namespace engine
