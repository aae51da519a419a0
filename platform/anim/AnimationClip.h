// Keyframed properties of an object and its children, played over a length of time.
#pragma once

#include <string>
#include <vector>

#include "platform/anim/AnimatedProperty.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/scene/Describe.h"

namespace engine {

struct ClipCurve {
  static void describe(engine::scene::StructBuilder<ClipCurve>& t);
  std::string path;      // of the animated object, relative to the animator's ("" is itself)
  std::string property;  // an AnimatedProperty name
  AnimationCurve keys;
  const AnimatedProperty* access = nullptr;  // found from `property` when the clip is read

  float sample(float time) const;
};

struct AnimationClip {
  static void describe(engine::scene::StructBuilder<AnimationClip>& t);
  float length = 0;  // seconds; read without one, the time of the last key (1 s when that is 0)
  bool loop = false;
  std::vector<ClipCurve> curves;

  // The time inside the clip after `played` seconds: wrapped when looping, else held at the end.
  float timeAt(float played) const;
};

}  // namespace engine
