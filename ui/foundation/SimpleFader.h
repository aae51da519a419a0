// A black overlay over the whole user interface that fades in and out on the real clock, so it
// also runs while the game is paused. It builds itself: the first use in a scene makes the
// fader, which puts its overlay last on the scene's canvas (or on a canvas of its own when the
// scene has none). Once a fade ends at full black the overlay blocks pointer input; a fade that
// ends below it lets input through again.
//
//   SimpleFader::instance().fade(1, 0.25f, EasingTypes::Linear, [] { /* the screen is black */ });
#pragma once

#include <functional>

#include "platform/core/Ref.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Routine.h"
#include "platform/scene/Describe.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "tween/Easing.h"
#include "tween/SceneSingleton.h"

namespace DeziDUzadu {

class SimpleFader : public SceneSingleton<SimpleFader> {
 private:
  engine::Ref<engine::ui::CanvasGroup> cgroup;
  engine::Ref<engine::ui::Canvas> canvas;
  engine::Ref<engine::RectTransform> overlay;
  bool initialized = false;

 public:
  static void describe(engine::scene::TypeBuilder<SimpleFader>& t);
  // The duration and easing of fades through setFadeValue.
  float animationLength = 0.7f;
  EasingTypes easing = EasingTypes::Linear;

  void onStart() override;

  // The overlay's alpha: 0 transparent, 1 black.
  float FadeValue();
  // Fades to `value`, clamped to [0, 1], with animationLength and easing.
  void setFadeValue(float value);
  // Fades to `target`, clamped to [0, 1]; at the end the blocking is updated, then `onComplete`
  // (which may be empty) runs. Returns the fade's routine handle.
  engine::RoutineHandle fade(float target, float length, EasingTypes fadingEasing, std::function<void()> onComplete);

 private:
  void initialize();
  [[nodiscard]] engine::ui::Canvas& findCanvas();
  void blockingCheck();
};

}  // namespace DeziDUzadu
