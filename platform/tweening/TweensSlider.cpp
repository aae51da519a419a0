// The value tween of a slider (the game's level progress).
#include "platform/tweening/Tweens.h"
#include "platform/ui/Slider.h"

namespace engine {

TweenHandle Tweens::value(ui::Slider& slider, float to, float seconds) {
  Ref<ui::Slider> ref(&slider);
  return value(ref, [ref](float v) { ref->setValue(v); }, slider.value(), to, seconds);
}

}  // namespace engine
