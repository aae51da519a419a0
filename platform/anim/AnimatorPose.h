// The properties that an animator's controller animates, bound to the objects that carry them
// (found once, by path from the animator's object), and the writing of a state's pose or of a
// cross-fade between two states' poses.
#pragma once

#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Ref.h"

namespace engine {

class AnimatorPose {
 public:
  // A state and the time inside its clip.
  struct Sample {
    int state;
    float clipTime;
  };

  // Logs (one line each) the curves whose object or carrier is missing; those stay unanimated.
  void bind(const AnimatorController& controller, SceneObject& root);
  // Remembers what every property shows now: a cross-fade starts from it where a state leaves
  // the property alone.
  void remember();
  void apply(Sample state);
  // From `from`'s pose towards `to`'s by `weight` (0 to 1), linearly.
  void apply(Sample from, Sample to, float weight);

 private:
  struct Slot {
    Ref<Object> carrier;
    const AnimatedProperty* property;
    float remembered = 0;
    float from = 0, to = 0;
    unsigned fromStamp = 0, toStamp = 0;  // equal to stamp_ when set by this apply
  };
  struct Binding {
    std::size_t slot;
    const ClipCurve* curve;
  };
  std::size_t slotFor(SceneObject& root, const ClipCurve& curve);
  void write(Slot& slot, float value);

  std::vector<Slot> slots_;
  std::vector<Binding> bindings_;
  std::vector<std::size_t> stateBindings_;  // per state, where its bindings begin; one more at the end
  unsigned stamp_ = 0;
};

}  // namespace engine
