// One animation of a float, a 2D or 3D vector or a colour (or a pause), with the running state that
// the tween manager advances. A tween does not know its target: it pushes values through a setter.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/core/Math.h"
#include "tween/Easing.h"

namespace DeziDUzadu {

class Tween {
 public:
  // Scenes and callers store these numbers, so the values never change.
  enum class TweenType : int32_t { delay = 0, f = 1, v2 = 2, v3 = 3, c = 4 };
  enum class TweenRepeat : int32_t { Once = 0, PingPong = 1, Loop = 2 };

  // The duration of the current frame in seconds. A plain function pointer: the two clocks are
  // shared by every tween and calling one allocates nothing.
  using TimeFunction = float (*)();

  Tween(std::function<void(float)> valueSetter, float from, float to, float length,
        EasingTypes easeType = EasingTypes::Linear, bool unscaled = false, TweenRepeat repeat = TweenRepeat::Once,
        std::function<void()> OnComplete = doNothing);
  Tween(std::function<void(engine::Vec2)> valueSetter, engine::Vec2 from, engine::Vec2 to, float length,
        EasingTypes easeType = EasingTypes::Linear, bool unscaled = false, TweenRepeat repeat = TweenRepeat::Once,
        std::function<void()> OnComplete = doNothing);
  Tween(std::function<void(engine::Vec3)> valueSetter, engine::Vec3 from, engine::Vec3 to, float length,
        EasingTypes easeType = EasingTypes::Linear, bool unscaled = false, TweenRepeat repeat = TweenRepeat::Once,
        std::function<void()> OnComplete = doNothing);
  Tween(std::function<void(engine::Color)> valueSetter, engine::Color from, engine::Color to, float length,
        EasingTypes easeType = EasingTypes::Linear, bool unscaled = false, TweenRepeat repeat = TweenRepeat::Once,
        std::function<void()> OnComplete = doNothing);
  // A pause: animates nothing, has no clock and never completes with a callback.
  explicit Tween(float seconds);

  // Write-only values: each calls the setter of its kind; a kind without a setter throws std::logic_error.
  // Inline, as the tween manager writes one on every step of every tween.
  void Value(float value) { write(valSet, value, "float"); }
  void ValueV2(engine::Vec2 value) { write(valSetv2, value, "2D-vector"); }
  void ValueV3(engine::Vec3 value) { write(valSetv3, value, "3D-vector"); }
  void ValueC(engine::Color value) { write(valSetC, value, "colour"); }

  // Exchanges the start and end values of every kind, used or not.
  void SwitchTargets();

  template <class T>
  static void swap(T& param1, T& param2) {
    std::swap(param1, param2);
  }

  // The unscaled (real) or the scaled frame time; always the same function for the same choice.
  [[nodiscard]] static TimeFunction timeFunc(bool unscaled);

  static inline const std::function<void()> doNothing{};

  float from = 0;
  float to = 0;
  float resttime = 0;
  float originaltime = 0;
  float progress = 0;
  engine::Vec2 fromV2{};
  engine::Vec2 toV2{};
  engine::Vec3 fromV3{};
  engine::Vec3 toV3{};
  engine::Color fromC{0, 0, 0, 0};
  engine::Color toC{0, 0, 0, 0};
  EasingFunction easeFunc = nullptr;

 private:
  std::function<void(float)> valSet;
  std::function<void(engine::Vec2)> valSetv2;
  std::function<void(engine::Vec3)> valSetv3;
  std::function<void(engine::Color)> valSetC;

 public:
  TimeFunction time = nullptr;
  std::function<void()> OnComplete;
  TweenType type = TweenType::f;
  TweenRepeat repeat = TweenRepeat::Once;

 private:
  friend class TweenManager;  // copies the float setter into its record

  // What every value constructor does besides storing its own kind's setter and values.
  void setTiming(float length, EasingTypes easeType, bool unscaled, TweenRepeat repeat,
                 std::function<void()> OnComplete, TweenType type);

  template <class V>
  static void write(const std::function<void(V)>& setter, V value, const char* kind) {
    if (!setter) throwNoSetter(kind);
    setter(value);
  }
  [[noreturn]] static void throwNoSetter(const char* kind);
};

}  // namespace DeziDUzadu
