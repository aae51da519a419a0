// Easing and tweens side by side. Every frame it eases MyEasedFloat from startvalue to endvalue
// along the quartic-in curve, over and over, once every animationtime seconds. The A key moves
// the object to destinationPosition with the MoveTo shortcut; the B key makes the same movement
// with a tween built by hand and handed to the tween manager. The scene's buttons (for touch
// screens) call the same two movements.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/scene/Describe.h"
#include "tween/Easing.h"

namespace DeziDUzadu {

class EasingTest : public engine::Component {
 public:
  static void describe(engine::scene::TypeBuilder<EasingTest>& t);
  float MyEasedFloat = 0;
  float startvalue = 0;
  float endvalue = 2;
  float animationtime = 2;  // seconds of game time
  engine::Vec3 destinationPosition{};
  EasingTypes easing = EasingTypes::Linear;  // of the movements; the float always eases quartic-in

  void onUpdate() override;
  // What the A and the B key do.
  void moveWithShortcut();
  void moveWithTween();

 private:
  void stopMovement();

  float elapsedtime = 0;
  engine::RoutineHandle tweenRoutine;
};

}  // namespace DeziDUzadu
