// Plays the animation triggers one after another on a button press: first each trigger of the
// rectangle's animator, then each trigger of the mask's animator (with the mask switched on, so
// that its animation clips what lies inside it), then from the start again. The name of the
// trigger fired shows in a label.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/scene/Describe.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"

namespace DeziDUzadu {

class AnimationExample : public engine::Component {
 public:
  static void describe(engine::scene::TypeBuilder<AnimationExample>& t);
  engine::Ref<engine::Animator> rectAnimator;
  engine::Ref<engine::Animator> maskAnimator;
  engine::Ref<engine::ui::Image> maskImage;
  engine::Ref<engine::ui::Mask> mask;
  engine::Ref<engine::ui::Text> currentAnimationText;
  std::vector<std::string> rectTriggerAliases;
  std::vector<std::string> maskTriggerAliases;

  // With no trigger at all it does nothing.
  void showNextAnimation();

 private:
  void showMaskAnimation(const std::string& trigger);
  void showRectAnimation(const std::string& trigger);
  void setMasking(bool on);
  void showName(const std::string& trigger);

  std::int32_t counter = 0;
};

}  // namespace DeziDUzadu
