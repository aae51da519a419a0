/*
 * Plays a controller's state machine on one object. Each update moves the clocks, takes at most
 * one transition, writes the pose and then calls the update hooks, in that order. `current_` is
 * the state playing and `next_` the destination of a cross-fade, with state -1 meaning that no
 * fade runs. The setters only store numbers in `values_`, which runs parallel to the controller's
 * parameters; the next update that looks for a transition reads them.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/core/LiveComponents.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"

namespace engine {

namespace {
const char* typeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Trigger: return "trigger";
    case AnimatorParameterType::Int: return "int";
    case AnimatorParameterType::Float: return "float";
  }
  return "";
}
}  // namespace

// --- live animators -------------------------------------------------------------------------------

const std::vector<Animator*>& Animator::liveAnimators(Scene& scene) { return liveComponents<Animator>(scene); }

void Animator::onEnable() { joinLive(liveComponents<Animator>(object().scene()), *this, &Animator::liveIndex_); }
void Animator::onDisable() { leaveLive(liveComponents<Animator>(object().scene()), *this, &Animator::liveIndex_); }

// --- parameters -----------------------------------------------------------------------------------

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
  // Behaviours are handed this animator during an update. Replacing the controller there would
  // destroy the behaviours being iterated and the states still referred to.
  if (updating_) {
    log("Animator on '" + object().name() + "': the controller cannot change while the animator updates");
    return;
  }
  controller_ = std::move(controller);
  // Makes the next update run start(), which binds the pose and copies the behaviours of the new
  // controller. The old state gets no onStateExit.
  started_ = false;
  behaviours_.clear();
  current_ = next_ = Playing{};
  values_.clear();
  if (!controller_) return;
  current_.state = controller_->entryState;
  // Filled here and not in start(), so parameters set before the first update are kept.
  for (const AnimatorParameter& p : controller_->parameters) values_.push_back(p.defaultValue);
}

// The one gate to `values_`: the setters and getters index it only with a result of 0 or more.
// Without a controller every lookup ends in the logged -1.
int Animator::parameterIndex(const ParameterId& parameter, AnimatorParameterType type) const {
  int index = controller_ ? controller_->findParameter(parameter.hash) : -1;
  if (index >= 0 && controller_->parameters[static_cast<std::size_t>(index)].type == type) return index;
  std::string message = "Animator on '" + object().name() + "': no " + typeName(type) + " parameter ";
  if (parameter.name.empty()) message += "with identifier " + std::to_string(parameter.hash);
  else message.append("'").append(parameter.name).append("'");
  log(message);
  return -1;
}

void Animator::setBool(ParameterId parameter, bool value) {
  if (int i = parameterIndex(parameter, AnimatorParameterType::Bool); i >= 0) values_[i] = value ? 1 : 0;
}

bool Animator::getBool(ParameterId parameter) const {
  int i = parameterIndex(parameter, AnimatorParameterType::Bool);
  return i >= 0 && values_[i] != 0;
}

void Animator::setTrigger(ParameterId parameter) {
  if (int i = parameterIndex(parameter, AnimatorParameterType::Trigger); i >= 0) values_[i] = 1;
}

void Animator::resetTrigger(ParameterId parameter) {
  if (int i = parameterIndex(parameter, AnimatorParameterType::Trigger); i >= 0) values_[i] = 0;
}

void Animator::setInteger(ParameterId parameter, int value) {
  if (int i = parameterIndex(parameter, AnimatorParameterType::Int); i >= 0) values_[i] = value;
}

int Animator::getInteger(ParameterId parameter) const {
  int i = parameterIndex(parameter, AnimatorParameterType::Int);
  return i >= 0 ? static_cast<int>(values_[i]) : 0;
}

void Animator::setFloat(ParameterId parameter, float value) {
  if (int i = parameterIndex(parameter, AnimatorParameterType::Float); i >= 0) values_[i] = value;
}

float Animator::getFloat(ParameterId parameter) const {
  int i = parameterIndex(parameter, AnimatorParameterType::Float);
  return i >= 0 ? static_cast<float>(values_[i]) : 0.0f;
}

// `time` already includes the speeds, so 2.5 s played of a 1 s clip reports 2.5, looping or not.
// The reported speed is the state's own, without the animator's.
AnimatorStateInfo Animator::infoOf(const Playing& playing) const {
  if (playing.state < 0) return {};
  const AnimatorState& s = stateOf(playing);
  return {s.hash, playing.time / s.clip.length, s.clip.length, s.speed, s.clip.loop};
}

// --- playing --------------------------------------------------------------------------------------

void Animator::update(float deltaTime) {
  // An update called from a behaviour of this animator is ignored, so the steps below never nest.
  if (!controller_ || updating_) return;
  updating_ = true;
  // The first update enters the entry state and does not use its deltaTime.
  if (started_) advance(std::max(deltaTime * speed, 0.0f));
  else start();
  // Checked after advancing, so a fade that ends in this update can be followed at once by another
  // transition.
  if (!isInTransition()) takeTransition();
  writePose();
  // Runs after the pose is written, so behaviours see or override this update's values. A state
  // entered in this update gets its onStateUpdate too.
  callBehaviours(current_, &StateMachineBehaviour::onStateUpdate, "onStateUpdate");
  if (isInTransition()) callBehaviours(next_, &StateMachineBehaviour::onStateUpdate, "onStateUpdate");
  updating_ = false;
}

// Binding waits for the first update, so that the objects a scene makes after the animator exist.
void Animator::start() {
  started_ = true;
  pose_.bind(*controller_, object());
  stateBehaviours_.clear();
  for (const AnimatorState& state : controller_->states) {
    // All copies lie in one vector, and state i owns the range from entry i up to entry i + 1.
    // States with 2, 0 and 1 behaviours give 0, 2, 2, 3.
    stateBehaviours_.push_back(behaviours_.size());
    for (const StateBehaviourPrototype& p : state.behaviours) behaviours_.push_back({p.type->copy(*p.values), p.type});
  }
  stateBehaviours_.push_back(behaviours_.size());
  callBehaviours(current_, &StateMachineBehaviour::onStateEnter, "onStateEnter");
}

// `step` already includes the animator's speed; each state's own speed is applied on top. The
// fade's clock takes the bare step, so a state with speed 2 does not shorten its cross-fade.
void Animator::advance(float step) {
  auto play = [&](Playing& p) {
    p.previousTime = p.time;
    p.time += step * stateOf(p).speed;
  };
  play(current_);
  if (!isInTransition()) return;
  play(next_);
  transitionElapsed_ += step;
  if (transitionElapsed_ >= transitionDuration_) finishTransition();
}

void Animator::takeTransition() {
  // The first allowed transition wins, and those from any state go before the current state's own.
  for (const StateTransition& t : controller_->anyState)
    if (t.destination != current_.state && allowed(t)) return begin(t);
  for (const StateTransition& t : stateOf(current_).transitions)
    if (allowed(t)) return begin(t);
}

bool Animator::allowed(const StateTransition& t) const {
  if (t.hasExitTime()) {
    // Also for a transition from any state, the exit time is measured on the clip of the current
    // state.
    const AnimationClip& clip = stateOf(current_).clip;
    // With a looping 2 s clip and exit time 0.9, going from 1.7 s to 1.9 s gives 0.85 and 0.95;
    // the floors of -0.05 and 0.05 are -1 and 0, so it is reached. The next update has floor 0 on
    // both sides, and the chance is gone until the next cycle.
    float now = current_.time / clip.length, before = current_.previousTime / clip.length;
    // A looping state offers an exit time below 1 once in every cycle, in the update that reaches it.
    bool reached = clip.loop && t.exitTime < 1 ? std::floor(now - t.exitTime) > std::floor(before - t.exitTime)
                                                : now >= t.exitTime;
    if (!reached) return false;
  }
  // Every condition must hold, and an empty list holds.
  for (const TransitionCondition& c : t.conditions) {
    double v = values_[c.parameterIndex];
    bool holds = false;
    switch (c.mode) {
      case ConditionMode::If: holds = v != 0; break;
      case ConditionMode::IfNot: holds = v == 0; break;
      case ConditionMode::Greater: holds = v > c.threshold; break;
      case ConditionMode::Less: holds = v < c.threshold; break;
      case ConditionMode::Equals: holds = v == c.threshold; break;
      case ConditionMode::NotEqual: holds = v != c.threshold; break;
    }
    if (!holds) return false;
  }
  return true;
}

void Animator::begin(const StateTransition& t) {
  // Consumed before the hooks run, so a trigger that a behaviour sets in onStateEnter or
  // onStateExit stays set.
  for (const TransitionCondition& c : t.conditions)
    if (controller_->parameters[c.parameterIndex].type == AnimatorParameterType::Trigger) values_[c.parameterIndex] = 0;
  Playing destination{t.destination};
  // An immediate change calls exit, then enter. A fade calls enter when it begins and exit only
  // when it ends.
  if (t.duration <= 0) {
    Playing left = current_;
    current_ = destination;
    callBehaviours(left, &StateMachineBehaviour::onStateExit, "onStateExit");
    callBehaviours(current_, &StateMachineBehaviour::onStateEnter, "onStateEnter");
    return;
  }
  // Must come before this update's writePose, while the objects still show what the fade starts
  // from.
  pose_.remember();
  next_ = destination;
  transitionElapsed_ = 0;
  transitionDuration_ = t.duration;
  callBehaviours(next_, &StateMachineBehaviour::onStateEnter, "onStateEnter");
}

void Animator::finishTransition() {
  Playing left = current_;
  // Keeps the time the destination has played during the fade, so its clip goes on without a jump.
  current_ = next_;
  next_ = Playing{};
  callBehaviours(left, &StateMachineBehaviour::onStateExit, "onStateExit");
}

void Animator::writePose() {
  auto sample = [&](const Playing& p) { return AnimatorPose::Sample{p.state, stateOf(p).clip.timeAt(p.time)}; };
  // 0.1 s into a 0.25 s fade the weight is 0.4. It is 0 in the update that begins the fade, and
  // begin() lets only durations above 0 get here.
  if (isInTransition()) pose_.apply(sample(current_), sample(next_), clamp01(transitionElapsed_ / transitionDuration_));
  else pose_.apply(sample(current_));
}

void Animator::callBehaviours(const Playing& playing, Hook hook, const char* hookName) {
  if (playing.state < 0) return;
  AnimatorStateInfo info = infoOf(playing);
  for (std::size_t i = stateBehaviours_[playing.state]; i < stateBehaviours_[playing.state + 1]; ++i) {
    // Caught per behaviour, so the remaining ones still run and update() goes on to clear
    // `updating_`.
    try {
      (behaviours_[i].instance.get()->*hook)(*this, info);
    } catch (const std::exception& e) {
      log(std::string(hookName) + " of " + behaviours_[i].type->name + " in state '" + stateOf(playing).name +
          "' on '" + object().name() + "' failed: " + e.what());
    }
  }
}

}  // namespace engine

using engine::Animator;

void Animator::describe(engine::scene::TypeBuilder<Animator>& t) {
  // Goes through the setter because setController also fills the parameter values and sets the
  // entry state.
  t.property("controller", &Animator::controller, &Animator::setController);
  t.field("unscaledTime", &Animator::unscaledTime);
  t.field("speed", &Animator::speed);
}
