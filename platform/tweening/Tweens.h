// The general tweening library: a property moves from its value when the tween starts to a
// target in a number of seconds of game time, eased (a quadratic ease-out unless set otherwise).
// Every tween steps once per frame in the animation phase of its object's engine, from the frame
// it is started in. A tween whose target is destroyed ends quietly.
//
//   Tweens::scale(craft, 1.7f, 1);
//   Tweens::moveLocal(piece, {400, 0, 0}, 1);
//   Tweens::value(levelSlider, 5, 0.3f);
//   Tweens::scale(label, {2, 2, 2}, 0.3f).setOnComplete([&label] { Tweens::scale(label, {1, 1, 1}, 0.3f); });
#pragma once

#include <functional>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tweening/TweenHandle.h"

namespace engine {

class AudioSource;
class SceneObject;
namespace ui {
class Graphic;
class Slider;
}

struct Tweens {
  // The object's local scale, to `to` or to the uniform scale (to, to, to).
  static TweenHandle scale(SceneObject& object, Vec3 to, float seconds);
  static TweenHandle scale(SceneObject& object, float to, float seconds);
  static TweenHandle moveLocal(SceneObject& object, Vec3 to, float seconds);
  // Any float: `set` receives each value from `from` to `to` while `target` lives.
  static TweenHandle value(Ref<Object> target, std::function<void(float)> set, float from, float to, float seconds);
  // A slider's value (its listeners hear every step) and an audio source's pitch.
  static TweenHandle value(ui::Slider& slider, float to, float seconds);
  static TweenHandle pitch(AudioSource& source, float to, float seconds);
  // A graphic's alpha, its colour otherwise kept as it is when the tween starts.
  static TweenHandle alpha(ui::Graphic& graphic, float from, float to, float seconds);

  // Ends, without their callbacks, the tweens of `object` and of its components.
  static void cancel(SceneObject& object);
};

}  // namespace engine
