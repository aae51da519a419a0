/*
 * One counter walks both trigger lists as if they were joined, and each call of showNextAnimation
 * fires one entry and advances it. Masking is switched before the trigger is set, and the label is
 * written last. Each reference is tested before use, so an empty one skips just its own step.
 */
#include "examples/AnimationExample.h"

#include "platform/scene/Registry.h"

namespace DeziDUzadu {

void AnimationExample::describe(engine::scene::TypeBuilder<AnimationExample>& t) {
  t.field("rectAnimator", &AnimationExample::rectAnimator);
  t.field("maskAnimator", &AnimationExample::maskAnimator);
  t.field("maskImage", &AnimationExample::maskImage);
  t.field("mask", &AnimationExample::mask);
  t.field("currentAnimationText", &AnimationExample::currentAnimationText);
  t.field("rectTriggerAliases", &AnimationExample::rectTriggerAliases);
  t.field("maskTriggerAliases", &AnimationExample::maskTriggerAliases);
  t.method("showNextAnimation", &AnimationExample::showNextAnimation);
}

void AnimationExample::showNextAnimation() {
  const auto rectCount = static_cast<std::int32_t>(rectTriggerAliases.size());
  const auto maskCount = static_cast<std::int32_t>(maskTriggerAliases.size());
  if (rectCount + maskCount == 0) return;
  // With two rectangle triggers and one mask trigger, counter 2 plays mask entry 0, and counter 3
  // falls back to 0 and leaves the loop. Without rectangle triggers the reset leads round once
  // more, to mask entry 0. The return above for two empty lists keeps this from looping for ever.
  while (counter >= rectCount) {
    if (counter < rectCount + maskCount) {
      showMaskAnimation(maskTriggerAliases[static_cast<std::size_t>(counter - rectCount)]);
      ++counter;
      return;
    }
    counter = 0;
  }
  showRectAnimation(rectTriggerAliases[static_cast<std::size_t>(counter)]);
  ++counter;
}

void AnimationExample::showMaskAnimation(const std::string& trigger) {
  setMasking(true);
  if (maskAnimator) maskAnimator->setTrigger(trigger);
  showName(trigger);
}

void AnimationExample::showRectAnimation(const std::string& trigger) {
  setMasking(false);
  if (rectAnimator) rectAnimator->setTrigger(trigger);
  showName(trigger);
}

// The mask goes on before its picture and off after it.
void AnimationExample::setMasking(bool on) {
  if (on && mask) mask->setEnabled(true);
  if (maskImage) maskImage->setEnabled(on);
  if (!on && mask) mask->setEnabled(false);
}

void AnimationExample::showName(const std::string& trigger) {
  if (currentAnimationText) currentAnimationText->setText(trigger);
}

}  // namespace DeziDUzadu
