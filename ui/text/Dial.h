// Shows a value between a minimum and a maximum as an image's fill amount (a radial or linear
// gauge), at once or eased by a tween. A new value stops the previous fill tween first, so the
// gauge eases on from wherever it stands.
//
//   {"type": "Dial", "image": "/Canvas/Gauge:Image", "maxValue": 100, "eased": true}
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/scene/Describe.h"
#include "platform/ui/Image.h"
#include "tween/Easing.h"

namespace DeziDUzadu {

class Dial : public engine::Component {
 protected:
  engine::Ref<engine::ui::Image> image;

 public:
  static void describe(engine::scene::TypeBuilder<Dial>& t);
  float value = 0;  // kept within [minValue, maxValue] by Value
  float minValue = 0;
  float maxValue = 1;

 protected:
  bool eased = false;
  EasingTypes easing = EasingTypes::QuarticIn;
  float animationLength = 0.2f;  // seconds of game time

 private:
  engine::RoutineHandle easeRoutine;

 public:
  // Where value lies between the bounds, 0 to 1 (equal bounds divide by zero).
  float Factor() const { return (value - minValue) / (maxValue - minValue); }
  float Value() const { return value; }
  // Clamps into the bounds and shows the result.
  void Value(float newValue);

  // Shows the value set by the scene, clamped.
  void onStart() override;

 protected:
  virtual void displayProgress();
};

}  // namespace DeziDUzadu
