// Plays an animation state machine (an AnimatorController) on its object: keeps the values of
// the controller's parameters, runs the current state's clip, takes transitions when their
// conditions hold, cross-fades, and calls the states' behaviours. Updated once per frame in the
// animation phase (installAnimation), on game time or, with unscaledTime, on real time.
//
// Disabling the animator or its object pauses it where it is; enabling it again goes on from
// there. While a transition runs no other one starts; conditions are tried again when it ends
// (a trigger stays set until a transition consumes it). A transition from any state is not taken
// into the state that already plays.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorPose.h"
#include "platform/anim/AnimatorStateInfo.h"
#include "platform/anim/NameHash.h"
#include "platform/core/Component.h"
#include "platform/scene/Describe.h"

namespace engine {

class Animator : public Component {
 public:
  static void describe(engine::scene::TypeBuilder<Animator>& t);
  [[nodiscard]] static int stringToHash(std::string_view name) { return nameHash(name); }

  // A parameter by name or by its identifier (stringToHash of the name).
  struct ParameterId {
    ParameterId(int id) : hash(id) {}
    ParameterId(std::string_view n) : hash(nameHash(n)), name(n) {}
    ParameterId(const char* n) : ParameterId(std::string_view(n)) {}
    ParameterId(const std::string& n) : ParameterId(std::string_view(n)) {}
    int hash;
    std::string_view name;  // empty when given by identifier
  };

  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
  // Starts over: parameters at their defaults, the entry state entered at the next update.
  void setController(std::shared_ptr<const AnimatorController> controller);
  bool unscaledTime = false;  // plays while the game is paused (menus)
  float speed = 1;            // multiplies time; below 0 it holds still

  // A missing parameter, or one of another type, is logged and ignored (reading gives 0).
  void setBool(ParameterId parameter, bool value);
  [[nodiscard]] bool getBool(ParameterId parameter) const;
  void setTrigger(ParameterId parameter);
  void resetTrigger(ParameterId parameter);
  void setInteger(ParameterId parameter, int value);
  [[nodiscard]] int getInteger(ParameterId parameter) const;
  void setFloat(ParameterId parameter, float value);
  [[nodiscard]] float getFloat(ParameterId parameter) const;

  // The state playing (during a transition, the one being left), and the destination of the
  // running transition (an empty info when there is none).
  [[nodiscard]] AnimatorStateInfo getCurrentAnimatorStateInfo() const { return infoOf(current_); }
  [[nodiscard]] AnimatorStateInfo getNextAnimatorStateInfo() const { return infoOf(next_); }
  [[nodiscard]] bool isInTransition() const { return next_.state >= 0; }

  // Advances by `deltaTime` seconds times `speed` and writes the pose. The first update enters
  // the entry state and writes its pose at time 0.
  void update(float deltaTime);

  // The scene's live animators, in no particular order.
  [[nodiscard]] static const std::vector<Animator*>& liveAnimators(Scene& scene);
  void onEnable() override;
  void onDisable() override;

 private:
  struct Playing {
    int state = -1;
    float time = 0;          // seconds into the state, times the speeds
    float previousTime = 0;  // before the last advance
  };
  struct Behaviour {
    std::unique_ptr<StateMachineBehaviour> instance;
    const StateBehaviourType* type;
  };
  using Hook = void (StateMachineBehaviour::*)(Animator&, const AnimatorStateInfo&);

  int parameterIndex(const ParameterId& parameter, AnimatorParameterType type) const;
  AnimatorStateInfo infoOf(const Playing& playing) const;
  const AnimatorState& stateOf(const Playing& playing) const { return controller_->states[playing.state]; }
  void start();
  void advance(float step);
  void takeTransition();
  bool allowed(const StateTransition& transition) const;
  void begin(const StateTransition& transition);
  void finishTransition();
  void writePose();
  void callBehaviours(const Playing& playing, Hook hook, const char* hookName);

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<double> values_;  // per parameter; bools and triggers 0 or 1
  AnimatorPose pose_;
  std::vector<Behaviour> behaviours_;
  std::vector<std::size_t> stateBehaviours_;  // per state, where its behaviours begin; one more at the end
  Playing current_, next_;
  float transitionElapsed_ = 0, transitionDuration_ = 0;
  bool started_ = false;
  bool updating_ = false;
  std::int32_t liveIndex_ = -1;
};

}  // namespace engine
