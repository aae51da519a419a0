// Reading controller documents: the record readers for their parts, then one pass that names
// every reference between the parts (states, parameters, properties) and checks it.
#include <algorithm>
#include <string>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/NameHash.h"
#include "platform/scene/ValueCodec.h"

using namespace engine;

// --- readers of the document's parts -------------------------------------------------------------

namespace engine::scene {

// [time, value] or [time, value, inTangent, outTangent]; keys without tangents are smoothed.
template <>
struct ValueCodec<AnimationCurve> {
  // Works in two passes: the first checks and stores the keys, the second smooths those given
  // without tangents. Smoothing looks at neighbouring keys, so it has to wait until `setKeys` has
  // handed over the whole list.
  static bool read(const Json& j, AnimationCurve& out, ReadContext& ctx) {
    if (!j.is_array() || j.empty()) return ctx.expected("an array of keys [time, value]", j);
    std::vector<Keyframe> keys(j.size());
    std::vector<bool> smooth(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      ReadContext::Step step(ctx, i);
      float numbers[4] = {};
      const char* what = "a key [time, value] or [time, value, inTangent, outTangent]";
      // Three numbers would lie within the 2 to 4 that `readFloats` is asked for, but would give
      // an inTangent without an outTangent.
      if (j[i].is_array() && j[i].size() == 3) return ctx.expected(what, j[i]);
      if (!readFloats(j[i], numbers, 2, 4, what, ctx)) return false;
      // Equal times pass, so two keys may share a time; only a step backwards is refused.
      if (i > 0 && numbers[0] < keys[i - 1].time) return ctx.fail("keys must be in time order");
      keys[i] = Keyframe(numbers[0], numbers[1]);
      keys[i].inTangent = numbers[2];
      keys[i].outTangent = numbers[3];
      // Decided by the size of the key, not by its tangents being 0: [0.5, 1, 0, 0] asks for flat
      // tangents and keeps them, while [0.5, 1] is smoothed.
      smooth[i] = j[i].size() == 2;
    }
    out.setKeys(std::move(keys));
    for (std::size_t i = 0; i < smooth.size(); ++i)
      if (smooth[i]) out.smoothTangents(static_cast<int>(i), 0);
    return true;
  }
};

template <>
struct ValueCodec<AnimatorParameter> {
  // The default can only be understood once the type is known, and "default" may come before
  // "type" in the document. The loop therefore lets it pass and it is read afterwards. Without a
  // "type" the parameter is a bool, and its default is read as one.
  static bool read(const Json& j, AnimatorParameter& out, ReadContext& ctx) {
    if (!j.is_object()) return ctx.expected("a parameter {\"name\", \"type\", \"default\"}", j);
    for (auto it = j.begin(); it != j.end(); ++it) {
      ReadContext::Step step(ctx, it.key());
      bool ok = true;
      if (it.key() == "name") ok = ValueCodec<std::string>::read(*it, out.name, ctx);
      else if (it.key() == "type") ok = ValueCodec<AnimatorParameterType>::read(*it, out.type, ctx);
      else if (it.key() != "default") ok = ctx.fail("unknown field '" + it.key() + "' of a parameter");
      if (!ok) return false;
    }
    if (auto d = j.find("default"); d != j.end()) {
      ReadContext::Step step(ctx, "default");
      switch (out.type) {
        case AnimatorParameterType::Bool:
        case AnimatorParameterType::Trigger: {
          bool on = false;
          if (!ValueCodec<bool>::read(*d, on, ctx)) return false;
          out.defaultValue = on ? 1 : 0;
          break;
        }
        case AnimatorParameterType::Int: {
          int whole = 0;
          if (!ValueCodec<int>::read(*d, whole, ctx)) return false;
          // A double holds each 32-bit int exactly, so one field can serve all four types.
          out.defaultValue = whole;
          break;
        }
        case AnimatorParameterType::Float:
          if (!ValueCodec<double>::read(*d, out.defaultValue, ctx)) return false;
          break;
      }
    }
    return true;
  }
};

}  // namespace engine::scene

// `parameterIndex` is left out because it is no document field: `resolveCondition` derives it from
// the name. The same holds for `destination`, `access`, `hash` and `entryState` in the records
// below.
void TransitionCondition::describe(engine::scene::StructBuilder<TransitionCondition>& t) {
  t.field("parameter", &TransitionCondition::parameter);
  t.field("mode", &TransitionCondition::mode);
  t.field("threshold", &TransitionCondition::threshold);
}

void StateTransition::describe(engine::scene::StructBuilder<StateTransition>& t) {
  t.field("to", &StateTransition::to);
  t.field("duration", &StateTransition::duration);
  t.field("exitTime", &StateTransition::exitTime);
  t.field("conditions", &StateTransition::conditions);
}

void ClipCurve::describe(engine::scene::StructBuilder<ClipCurve>& t) {
  t.field("path", &ClipCurve::path);
  t.field("property", &ClipCurve::property);
  t.field("keys", &ClipCurve::keys);
}

void AnimationClip::describe(engine::scene::StructBuilder<AnimationClip>& t) {
  t.field("length", &AnimationClip::length);
  t.field("loop", &AnimationClip::loop);
  t.field("curves", &AnimationClip::curves);
}

void AnimatorState::describe(engine::scene::StructBuilder<AnimatorState>& t) {
  t.field("name", &AnimatorState::name);
  t.field("speed", &AnimatorState::speed);
  t.field("clip", &AnimatorState::clip);
  t.field("behaviours", &AnimatorState::behaviours);
  t.field("transitions", &AnimatorState::transitions);
}

void AnimatorController::describe(engine::scene::StructBuilder<AnimatorController>& t) {
  t.field("parameters", &AnimatorController::parameters);
  t.field("entry", &AnimatorController::entry);
  t.field("states", &AnimatorController::states);
  t.field("anyState", &AnimatorController::anyState);
}

// --- names and checks ----------------------------------------------------------------------------

namespace {

using scene::ReadContext;

// Needs the parameter hashes that `nameEverything` sets. On success `parameterIndex` is a valid
// index and the mode suits the parameter's type.
bool resolveCondition(TransitionCondition& c, const AnimatorController& controller, ReadContext& ctx) {
  c.parameterIndex = controller.findParameter(nameHash(c.parameter));
  if (c.parameterIndex < 0) {
    ReadContext::Step step(ctx, "parameter");
    return ctx.fail("no parameter named '" + c.parameter + "'");
  }
  AnimatorParameterType type = controller.parameters[static_cast<std::size_t>(c.parameterIndex)].type;
  // A condition without a "mode" keeps `If`. That suits bools and triggers, but {"parameter":
  // "count"} on an int fails here, since numbers have to say how they compare with the threshold.
  bool fits = false;
  switch (type) {
    case AnimatorParameterType::Bool: fits = c.mode == ConditionMode::If || c.mode == ConditionMode::IfNot; break;
    case AnimatorParameterType::Trigger: fits = c.mode == ConditionMode::If; break;
    case AnimatorParameterType::Int: fits = c.mode != ConditionMode::If && c.mode != ConditionMode::IfNot; break;
    case AnimatorParameterType::Float: fits = c.mode == ConditionMode::Greater || c.mode == ConditionMode::Less; break;
  }
  if (!fits) {
    ReadContext::Step step(ctx, "mode");
    return ctx.fail("this mode cannot test the parameter '" + c.parameter + "'");
  }
  return true;
}

// Needs the hashes of all states, as the destination may come later in the list. A state may also
// name itself.
bool resolveTransition(StateTransition& t, const AnimatorController& controller, ReadContext& ctx) {
  t.destination = controller.findState(nameHash(t.to));
  if (t.destination < 0) {
    ReadContext::Step step(ctx, "to");
    return ctx.fail("no state named '" + t.to + "'");
  }
  if (t.duration < 0) {
    ReadContext::Step step(ctx, "duration");
    return ctx.fail("a duration cannot be negative");
  }
  // With neither, nothing would hold the transition back. An exit time of 0 counts as given, so it
  // passes without conditions, while the default of -1 does not.
  if (t.conditions.empty() && !t.hasExitTime()) return ctx.fail("a transition needs conditions or an exit time");
  // Opened only now, so that the faults above point at the transition and not at its conditions.
  ReadContext::Step conditions(ctx, "conditions");
  for (std::size_t i = 0; i < t.conditions.size(); ++i) {
    ReadContext::Step step(ctx, i);
    if (!resolveCondition(t.conditions[i], controller, ctx)) return false;
  }
  return true;
}

// Looks up each curve's property and settles the clip's length. Afterwards `access` is set on
// every curve, which `AnimatorPose` relies on without testing it, and the length is above 0, so
// that normalized time can be divided by it.
bool resolveClip(AnimationClip& clip, ReadContext& ctx) {
  if (clip.length < 0) {
    ReadContext::Step step(ctx, "length");
    return ctx.fail("a clip length cannot be negative");
  }
  float lastKey = 0;
  ReadContext::Step curves(ctx, "curves");
  for (std::size_t i = 0; i < clip.curves.size(); ++i) {
    ReadContext::Step step(ctx, i);
    ClipCurve& curve = clip.curves[i];
    curve.access = findAnimatedProperty(curve.property);
    if (!curve.access) {
      ReadContext::Step at(ctx, "property");
      return ctx.fail("no property named '" + curve.property + "' can be animated");
    }
    // Catches a curve whose "keys" field is absent; an empty array has already failed in the
    // curve's reader. Without this check, `back()` below would be called on an empty list.
    if (curve.keys.length() == 0) return ctx.fail("a curve needs \"keys\"");
    // Keys are in time order, so the last one is the latest of its curve.
    lastKey = std::max(lastKey, curve.keys.keys().back().time);
  }
  // Curves ending at 0.25 and 0.5 give a length of 0.5; a single key at 0, or no curves at all,
  // gives 1. A length given in the document stays, even when keys lie beyond it.
  if (clip.length == 0) clip.length = lastKey > 0 ? lastKey : 1;
  return true;
}

// Serves both a state's transitions and those from any state; the caller opens the step that names
// the list.
bool resolveTransitions(std::vector<StateTransition>& transitions, const AnimatorController& controller,
                        ReadContext& ctx) {
  for (std::size_t i = 0; i < transitions.size(); ++i) {
    ReadContext::Step step(ctx, i);
    if (!resolveTransition(transitions[i], controller, ctx)) return false;
  }
  return true;
}

// Names become hashes first, so that every later check can find parameters and states.
bool nameEverything(AnimatorController& c, ReadContext& ctx) {
  {
    // The enclosing block closes this step before "states" is opened; otherwise faults in states
    // would be reported beneath "parameters".
    ReadContext::Step list(ctx, "parameters");
    for (std::size_t i = 0; i < c.parameters.size(); ++i) {
      ReadContext::Step step(ctx, i);
      AnimatorParameter& p = c.parameters[i];
      if (p.name.empty()) return ctx.fail("a parameter needs a \"name\"");
      p.hash = nameHash(p.name);
      // The lookup returns the first match, so any index other than `i` means an earlier parameter
      // has this hash. With "show", "count", "show", the third finds 0 instead of 2. Different
      // names with equal hashes are refused as well, so a hash identifies one parameter.
      if (c.findParameter(p.hash) != static_cast<int>(i)) return ctx.fail("a second parameter named '" + p.name + "'");
    }
  }
  ReadContext::Step list(ctx, "states");
  // This also makes the default `entryState` of 0 a valid index.
  if (c.states.empty()) return ctx.fail("a controller needs at least one state");
  for (std::size_t i = 0; i < c.states.size(); ++i) {
    ReadContext::Step step(ctx, i);
    AnimatorState& s = c.states[i];
    if (s.name.empty()) return ctx.fail("a state needs a \"name\"");
    s.hash = nameHash(s.name);
    if (c.findState(s.hash) != static_cast<int>(i)) return ctx.fail("a second state named '" + s.name + "'");
  }
  return true;
}

// Controller documents are the animation layer's own: their records are registered on the first read.
bool registerControllerRecords() {
  // The numbers are the enumerators' positions in their declarations, here and for the condition
  // modes. Reordering either enum means changing its table too.
  scene::registerEnum<AnimatorParameterType>("a parameter type",
                                             {{"bool", 0}, {"trigger", 1}, {"int", 2}, {"float", 3}});
  scene::registerEnum<ConditionMode>(
      "a condition mode", {{"true", 0}, {"false", 1}, {"greater", 2}, {"less", 3}, {"equals", 4}, {"notEqual", 5}});
  scene::registerStruct<TransitionCondition>();
  scene::registerStruct<StateTransition>();
  scene::registerStruct<ClipCurve>();
  scene::registerStruct<AnimationClip>();
  scene::registerStruct<AnimatorState>();
  scene::registerStruct<AnimatorController>();
  return true;
}

}  // namespace

namespace engine::scene {

// The order matters: names are hashed first, because the entry state, the conditions and the
// destinations are all found by hash. Everything happens in a local controller that is moved to
// `out` at the end, so a failure leaves `out` as it was.
bool readControllerDocument(const Json& j, AnimatorController& out, ReadContext& ctx) {
  // A function's static is initialised once, on the first call, which puts the registration ahead
  // of the first read.
  [[maybe_unused]] static const bool registered = registerControllerRecords();
  AnimatorController c;
  if (!ValueCodec<AnimatorController>::read(j, c, ctx) || !nameEverything(c, ctx)) return false;
  if (!c.entry.empty()) {
    ReadContext::Step step(ctx, "entry");
    // Without an "entry" the index stays 0, the first state.
    c.entryState = c.findState(nameHash(c.entry));
    if (c.entryState < 0) return ctx.fail("no state named '" + c.entry + "'");
  }
  {
    ReadContext::Step list(ctx, "states");
    for (std::size_t i = 0; i < c.states.size(); ++i) {
      ReadContext::Step step(ctx, i);
      AnimatorState& s = c.states[i];
      ReadContext::Step clip(ctx, "clip");
      if (!resolveClip(s.clip, ctx)) return false;
    }
    // The `states` step is still open here, so a fault reads as /states/1/transitions/0 and so on.
    // The block ends before "anyState", which sits at the top of the document.
    for (std::size_t i = 0; i < c.states.size(); ++i) {
      ReadContext::Step step(ctx, i);
      ReadContext::Step transitions(ctx, "transitions");
      if (!resolveTransitions(c.states[i].transitions, c, ctx)) return false;
    }
  }
  ReadContext::Step anyState(ctx, "anyState");
  if (!resolveTransitions(c.anyState, c, ctx)) return false;
  out = std::move(c);
  return true;
}

}  // namespace engine::scene
