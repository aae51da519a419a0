// Eases an image's fill amount to a target on request, at most one fill tween at a time: a new
// request stops the previous tween, so the fill goes on from where it stands. A progress bar.
//
//   {"type": "ImageFillEaser", "image": "/Canvas/Loader/Bar:Image", "easing": "QuadraticOut"}
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/scene/Describe.h"
#include "platform/ui/Image.h"
#include "tween/Easing.h"

namespace DeziDUzadu {

class ImageFillEaser : public engine::Component {
 private:
  engine::Ref<engine::ui::Image> image;
  EasingTypes easing = EasingTypes::Linear;
  engine::RoutineHandle fillRoutine;

 public:
  static void describe(engine::scene::TypeBuilder<ImageFillEaser>& t);
  // `target` is clamped into [0, 1]; `animationLength` is in seconds of game time.
  void animateFill(float target, float animationLength);
};

}  // namespace DeziDUzadu
