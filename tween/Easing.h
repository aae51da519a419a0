// The thirty-one easing curves of the tween engine and the dispatcher that picks one by number.
// The curves are the engine's (platform/tweening/Ease.h), whose numbers are these.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/tweening/Ease.h"

namespace DeziDUzadu {

// Scenes store these numbers, so the values never change; they are the engine's curve numbers.
enum class EasingTypes : int32_t {
  Linear = 0,
  QuadraticIn = 1,
  QuadraticOut = 2,
  QuadraticInOut = 3,
  QuarticIn = 4,
  QuarticOut = 5,
  QuarticInOut = 6,
  QuinticIn = 7,
  QuinticOut = 8,
  QuinticInOut = 9,
  CubicIn = 10,
  CubicOut = 11,
  CubicInOut = 12,
  ExponentialIn = 13,
  ExponentialOut = 14,
  ExponentialInOut = 15,
  CircularIn = 16,
  CircularOut = 17,
  CircularInOut = 18,
  SinusoidalIn = 19,
  SinusoidalOut = 20,
  SinusoidalInOut = 21,
  ElasticIn = 22,
  ElasticOut = 23,
  ElasticInOut = 24,
  BounceIn = 25,
  BounceOut = 26,
  BounceInOut = 27,
  BackIn = 28,
  BackOut = 29,
  BackInOut = 30,
};

// The value between `from` and `to` after the fraction `t` of the duration.
using EasingFunction = engine::EaseFunction;
using EasingBatch = engine::EaseBatch;

// The engine's comparison of floats (engine::approximatelyEqual).
bool approximatelyEqual(float a, float b);

// Every curve clamps t into [0, 1] first, so none extrapolates; a NaN t propagates.
class Easing {
 public:
  Easing() = delete;

  [[nodiscard]] static float Linear(float from, float to, float t);
  [[nodiscard]] static float QuadraticIn(float from, float to, float t);
  [[nodiscard]] static float QuadraticOut(float from, float to, float t);
  [[nodiscard]] static float QuadraticInOut(float from, float to, float t);
  [[nodiscard]] static float QuarticIn(float from, float to, float t);
  [[nodiscard]] static float QuarticOut(float from, float to, float t);
  [[nodiscard]] static float QuarticInOut(float from, float to, float t);
  [[nodiscard]] static float QuinticIn(float from, float to, float t);
  [[nodiscard]] static float QuinticOut(float from, float to, float t);
  [[nodiscard]] static float QuinticInOut(float from, float to, float t);
  [[nodiscard]] static float CubicIn(float from, float to, float t);
  [[nodiscard]] static float CubicOut(float from, float to, float t);
  [[nodiscard]] static float CubicInOut(float from, float to, float t);
  [[nodiscard]] static float ExponentialIn(float from, float to, float t);
  [[nodiscard]] static float ExponentialOut(float from, float to, float t);
  [[nodiscard]] static float ExponentialInOut(float from, float to, float t);
  [[nodiscard]] static float CircularIn(float from, float to, float t);
  [[nodiscard]] static float CircularOut(float from, float to, float t);
  [[nodiscard]] static float CircularInOut(float from, float to, float t);
  [[nodiscard]] static float SinusoidalIn(float from, float to, float t);
  [[nodiscard]] static float SinusoidalOut(float from, float to, float t);
  [[nodiscard]] static float SinusoidalInOut(float from, float to, float t);
  [[nodiscard]] static float ElasticIn(float from, float to, float t);
  [[nodiscard]] static float ElasticOut(float from, float to, float t);
  [[nodiscard]] static float ElasticInOut(float from, float to, float t);
  [[nodiscard]] static float BounceIn(float from, float to, float t);
  [[nodiscard]] static float BounceOut(float from, float to, float t);
  [[nodiscard]] static float BounceInOut(float from, float to, float t);
  [[nodiscard]] static float BackIn(float from, float to, float t);
  [[nodiscard]] static float BackOut(float from, float to, float t);
  [[nodiscard]] static float BackInOut(float from, float to, float t);

  // The curve named like `type`; throws std::out_of_range for numbers outside 0..30.
  // Resolve once and keep the result rather than dispatching every frame.
  [[nodiscard]] static EasingFunction Function(EasingTypes type);
  // The batch form of `curve`, or nullptr for a function that is not one of the curves above.
  [[nodiscard]] static EasingBatch batch(EasingFunction curve);
};

// The engine's curve that `function` is, or nothing for a function that is not one of the curves.
std::optional<engine::Ease> engineCurveOf(EasingFunction function);

// Lets scene files name the curves; the tween library's registration call makes it.
void registerEasingNames();

}  // namespace DeziDUzadu
