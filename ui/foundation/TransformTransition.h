// A menu transition that moves, scales or turns the menu's own object towards the placement of a
// reference object: openTarget when opening, closeTarget when closing.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/scene/Describe.h"
#include "tween/Easing.h"
#include "ui/foundation/IMenuTransition.h"

namespace DeziDUzadu {

// Scenes store these numbers, so the values never change.
enum class TransformProperty : int32_t { Position = 0, Scale = 1, Rotation = 2 };

class TransformTransition : public engine::Component, public IMenuTransition {
 public:
  static void describe(engine::scene::TypeBuilder<TransformTransition>& t);
  engine::Ref<engine::Transform> openTarget;
  engine::Ref<engine::Transform> closeTarget;
  // Position: the target's world position; Scale: its local scale; Rotation: its local Euler angles.
  TransformProperty propertyToAnimate = TransformProperty::Position;
  EasingTypes easing = EasingTypes::Linear;
  float animationLength = 1;
  // The animation runs on the real clock, also while the game is paused.
  bool unscaled = false;

  float length() const override { return animationLength; }
  void setLength(float seconds) { animationLength = seconds; }
  // A propertyToAnimate outside the three values throws std::out_of_range; nothing moves then.
  void closeAnimation(Action onFinished) override;
  void openAnimation(Action onFinished) override;

 private:
  void animateTowards(const engine::Ref<engine::Transform>& goal, const char* goalName, Action onFinished);
};

}  // namespace DeziDUzadu
