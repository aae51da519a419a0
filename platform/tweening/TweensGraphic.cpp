// The alpha tween of a graphic: fades, flashes and blinks.
#include "platform/tweening/Tweens.h"
#include "platform/ui/Graphic.h"

namespace engine {

TweenHandle Tweens::alpha(ui::Graphic& graphic, float from, float to, float seconds) {
  Ref<ui::Graphic> ref(&graphic);
  const Color base = graphic.color();
  return value(ref, [ref, base](float a) { ref->setColor(base.withAlpha(a)); }, from, to, seconds);
}

}  // namespace engine
