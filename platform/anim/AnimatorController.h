// An animation state machine as a controller document describes it: parameters, states with
// their clips, behaviours and transitions, transitions from any state, and the entry state.
// Controllers are immutable once read and shared by every animator that plays them.
//
//   {"parameters": [{"name": "show", "type": "bool", "default": false}],
//    "entry": "Hidden",
//    "states": [
//      {"name": "Hidden",
//       "clip": {"curves": [{"property": "alpha", "keys": [[0, 0]]},
//                           {"path": "Icon", "property": "localScale.x", "keys": [[0, 0.8], [0.5, 1, 0, 0]]}]},
//       "behaviours": [{"type": "StateObjectDeactivator"}],
//       "transitions": [{"to": "Shown", "duration": 0.25, "conditions": [{"parameter": "show", "mode": "true"}]}]},
//      {"name": "Shown", "speed": 1, "clip": {"length": 1, "loop": true, "curves": [...]}}],
//    "anyState": [{"to": "Hidden", "exitTime": 0.9,
//                  "conditions": [{"parameter": "count", "mode": "greater", "threshold": 3}]}]}
//
// Parameter types: bool, trigger, int, float. Condition modes: true, false (bools; triggers take
// true, the default), greater, less (ints and floats), equals, notEqual (ints). Keys are
// [time, value] (tangents smoothed from the neighbouring keys) or [time, value, inTangent,
// outTangent], in time order. A clip without a length lasts until its last key (1 s when that
// is 0). A transition needs conditions or an exit time.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorParameter.h"
#include "platform/anim/AnimatorState.h"
#include "platform/core/Fault.h"
#include "platform/scene/CodecDeclarations.h"
#include "platform/scene/Describe.h"

namespace engine {

struct AnimatorController {
  static void describe(engine::scene::StructBuilder<AnimatorController>& t);
  std::vector<AnimatorParameter> parameters;
  std::string entry;  // the first state when not given
  std::vector<AnimatorState> states;
  std::vector<StateTransition> anyState;
  int entryState = 0;

  // Index by name hash, or -1.
  [[nodiscard]] int findParameter(int hash) const;
  [[nodiscard]] int findState(int hash) const;
};

// The controller of a document; a fault is "label: /json/pointer: what is wrong".
Result<std::shared_ptr<const AnimatorController>> readAnimatorController(std::string_view text,
                                                                         const std::string& label);
// The controller of the asset `assetPath` ("animations/Show.json"), read once and then shared.
Result<std::shared_ptr<const AnimatorController>> loadAnimatorController(const std::string& assetPath);

}  // namespace engine

namespace engine::scene {
// An Animator's controller in a scene file: the asset path of a controller document, or the
// document itself inline.
template <>
struct ValueCodec<std::shared_ptr<const AnimatorController>> {
  [[nodiscard]] static bool read(const Json& j, std::shared_ptr<const AnimatorController>& out, ReadContext& ctx);
};
// A controller document, read and checked (the loader's and the scene reader's shared path).
[[nodiscard]] bool readControllerDocument(const Json& j, AnimatorController& out, ReadContext& ctx);
}  // namespace engine::scene
