/*
 * Drives an image's fill from a bounded value. Each route to the display passes through the Value
 * setter, which clamps first and then calls displayProgress; onStart sends the scene's own value
 * the same way. displayProgress sets the fill directly or replaces the running tween.
 */
#include "ui/text/Dial.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"
#include "tween/Shortcuts.h"
#include "tween/TweenManager.h"

namespace DeziDUzadu {

void Dial::Value(float newValue) {
  // Not std::clamp: bounds given the wrong way round by a scene must not be undefined behaviour.
  value = newValue < minValue ? minValue : newValue > maxValue ? maxValue : newValue;
  displayProgress();
}

void Dial::onStart() {
  if (!image) engine::log(type().name + " on '" + object().name() + "': no image set, so the gauge shows nothing");
  Value(value);
}

void Dial::displayProgress() {
  if (!image) return;
  if (!eased) {
    image->setFillAmount(Factor());
    return;
  }
  // Stopped before the next one starts, or two tweens would write the same fill amount.
  if (easeRoutine) TweenManager::instance().stopTween(easeRoutine);
  easeRoutine = ExtensionMethods::EaseFill(*image, Factor(), animationLength, easing);
}

void Dial::describe(engine::scene::TypeBuilder<Dial>& t) {
  t.field("image", &Dial::image);
  t.field("value", &Dial::value);
  t.field("minValue", &Dial::minValue);
  t.field("maxValue", &Dial::maxValue);
  t.field("eased", &Dial::eased);
  t.field("easing", &Dial::easing);
  t.field("animationLength", &Dial::animationLength);
  // The cast picks the setter, because Value also names the getter.
  t.method("Value", static_cast<void (Dial::*)(float)>(&Dial::Value));
}

}  // namespace DeziDUzadu
