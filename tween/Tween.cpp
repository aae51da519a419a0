/*
 * Builds tweens and reverses them; the stepping itself is done by TweenManager. Each value
 * constructor stores the ends and setter of its own kind, then leaves the rest to setTiming, while
 * a pause skips that and has only a duration.
 */
#include "tween/Tween.h"

#include <stdexcept>
#include <string>

#include "platform/core/Engine.h"

namespace DeziDUzadu {

namespace {

// Plain functions, so that timeFunc can return their addresses; each reads the current frame's
// time when called.
float scaledFrameTime() { return engine::Time::deltaTime(); }
float unscaledFrameTime() { return engine::Time::unscaledDeltaTime(); }

}  // namespace

// The tag must match the setter stored: the manager chooses the value to write by `type`, and a
// kind without a setter throws.
Tween::Tween(std::function<void(float)> valueSetter, float from, float to, float length, EasingTypes easeType,
             bool unscaled, TweenRepeat repeat, std::function<void()> OnComplete)
    : from(from), to(to), valSet(std::move(valueSetter)) {
  setTiming(length, easeType, unscaled, repeat, std::move(OnComplete), TweenType::f);
}

Tween::Tween(std::function<void(engine::Vec2)> valueSetter, engine::Vec2 from, engine::Vec2 to, float length,
             EasingTypes easeType, bool unscaled, TweenRepeat repeat, std::function<void()> OnComplete)
    : fromV2(from), toV2(to), valSetv2(std::move(valueSetter)) {
  setTiming(length, easeType, unscaled, repeat, std::move(OnComplete), TweenType::v2);
}

Tween::Tween(std::function<void(engine::Vec3)> valueSetter, engine::Vec3 from, engine::Vec3 to, float length,
             EasingTypes easeType, bool unscaled, TweenRepeat repeat, std::function<void()> OnComplete)
    : fromV3(from), toV3(to), valSetv3(std::move(valueSetter)) {
  setTiming(length, easeType, unscaled, repeat, std::move(OnComplete), TweenType::v3);
}

Tween::Tween(std::function<void(engine::Color)> valueSetter, engine::Color from, engine::Color to, float length,
             EasingTypes easeType, bool unscaled, TweenRepeat repeat, std::function<void()> OnComplete)
    : fromC(from), toC(to), valSetC(std::move(valueSetter)) {
  setTiming(length, easeType, unscaled, repeat, std::move(OnComplete), TweenType::c);
}

// Clock and curve stay null, so playTween must branch off pauses before it checks for them.
Tween::Tween(float seconds) : originaltime(seconds), type(TweenType::delay) {}

void Tween::setTiming(float length, EasingTypes easeType, bool unscaled, TweenRepeat repeat,
                      std::function<void()> OnComplete, TweenType type) {
  easeFunc = Easing::Function(easeType);
  // resttime counts down while originaltime stays for the rewind: 0.5 left of 2 gives progress 1 -
  // 0.5 / 2 = 0.75.
  resttime = originaltime = length;
  this->OnComplete = std::move(OnComplete);
  this->type = type;
  this->repeat = repeat;
  time = timeFunc(unscaled);
}

void Tween::throwNoSetter(const char* kind) {
  throw std::logic_error(std::string("Tween has no ") + kind + " value setter");
}

// Called between PingPong cycles: 0 to 1 becomes 1 to 0, with the curve again run from its
// beginning.
void Tween::SwitchTargets() {
  swap(from, to);
  swap(fromV2, toV2);
  swap(fromV3, toV3);
  swap(fromC, toC);
}

Tween::TimeFunction Tween::timeFunc(bool unscaled) { return unscaled ? unscaledFrameTime : scaledFrameTime; }

}  // namespace DeziDUzadu
