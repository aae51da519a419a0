/*
 * Animates one property of the component's own transform to the value that a reference transform
 * has at the start. Opening and closing share one path and differ only in the goal and the name
 * logged for it. The chosen property selects a pair of functions, one that reads the goal and one
 * that starts the tween. The callback goes to that tween, or is called directly when there is no
 * goal.
 */
#include "ui/foundation/TransformTransition.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"
#include "tween/Shortcuts.h"

namespace DeziDUzadu {

void TransformTransition::describe(engine::scene::TypeBuilder<TransformTransition>& t) {
  // These numbers repeat those of the enum and must stay in step with it; a new value needs an
  // entry here and a case in animationOf.
  engine::scene::registerEnum<TransformProperty>("TransformProperty", {{"Position", 0}, {"Scale", 1}, {"Rotation", 2}});
  t.field("openTarget", &TransformTransition::openTarget);
  t.field("closeTarget", &TransformTransition::closeTarget);
  t.field("propertyToAnimate", &TransformTransition::propertyToAnimate);
  t.field("easing", &TransformTransition::easing);
  t.field("animationLength", &TransformTransition::animationLength);
  t.field("unscaled", &TransformTransition::unscaled);
}

namespace {

using engine::Transform;
using engine::Vec3;

struct PropertyAnimation {
  engine::RoutineHandle (*shortcut)(Transform&, Vec3, float, EasingTypes, bool, Tween::TweenRepeat,
                                    std::function<void()>);
  Vec3 (*goalValue)(const Transform& goal);
};

PropertyAnimation animationOf(TransformProperty property) {
  switch (property) {
    case TransformProperty::Position:
      return {&ExtensionMethods::MoveTo, [](const Transform& goal) { return goal.position(); }};
    case TransformProperty::Scale:
      return {&ExtensionMethods::ScaleTo, [](const Transform& goal) { return goal.localScale(); }};
    case TransformProperty::Rotation:
      return {&ExtensionMethods::RotateTo, [](const Transform& goal) { return goal.localEulerAngles(); }};
  }
  // Reached when the stored number matches no case, such as 3.
  throw std::out_of_range("TransformProperty " + std::to_string(static_cast<int>(property)) +
                          " is none of Position, Scale and Rotation");
}

}  // namespace

void TransformTransition::closeAnimation(Action onFinished) {
  animateTowards(closeTarget, "closeTarget", std::move(onFinished));
}

void TransformTransition::openAnimation(Action onFinished) {
  animateTowards(openTarget, "openTarget", std::move(onFinished));
}

void TransformTransition::animateTowards(const engine::Ref<Transform>& goal, const char* goalName,
                                         Action onFinished) {
  // Chosen before the goal is tested, so an invalid property throws even without a goal, and
  // onFinished is then not run.
  const PropertyAnimation animation = animationOf(propertyToAnimate);
  if (Transform* target = goal.get()) {
    // The goal is read once, here, so moving the reference object later does not redirect a
    // running transition.
    animation.shortcut(transform(), animation.goalValue(*target), animationLength, easing, unscaled,
                       Tween::TweenRepeat::Once, std::move(onFinished));
    return;
  }
  // Nowhere to go: the transition is over at once, so navigation never stalls on it.
  engine::log("TransformTransition on '" + object().name() + "' has no " + goalName);
  // Runs inside the open or close call itself, so callers must have their state ready before they
  // start one.
  if (onFinished) onFinished();
}

}  // namespace DeziDUzadu
