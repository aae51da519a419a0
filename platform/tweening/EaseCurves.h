// The easing curves themselves, inline, for the loops that a tween pass compiles once per curve;
// Ease.h is what everyone else needs. The table of Ease.cpp is made of these.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "platform/core/Math.h"
#include "platform/tweening/Ease.h"

namespace engine::curves {

// The curves below are normalised: start 0, change 1, duration 1, with t already clamped.
// The InOut variants run the first half on u = 2t < 1, so t = 0.5 belongs to the second half.

constexpr float kHalfPi = kPi / 2.0f;
constexpr float kElasticPeriod = 0.4f;
constexpr float kElasticPhase = kElasticPeriod / 4.0f;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

inline float quadraticIn(float t) { return t * t; }
inline float quadraticOut(float t) { return t * (2.0f - t); }
inline float quadraticInOut(float t) {
  float u = t * 2.0f;
  if (u < 1.0f) return u * u / 2.0f;
  float v = u - 1.0f;
  return -(v * (v - 2.0f) - 1.0f) / 2.0f;
}

inline float cubicIn(float t) { return t * t * t; }
inline float cubicOut(float t) {
  float v = t - 1.0f;
  return v * v * v + 1.0f;
}
inline float cubicInOut(float t) {
  float u = t * 2.0f;
  if (u < 1.0f) return u * u * u / 2.0f;
  float w = u - 2.0f;
  return (w * w * w + 2.0f) / 2.0f;
}

inline float quarticIn(float t) { return t * t * t * t; }
inline float quarticOut(float t) {
  float v = t - 1.0f;
  return 1.0f - v * v * v * v;
}
inline float quarticInOut(float t) {
  float u = t * 2.0f;
  if (u < 1.0f) return u * u * u * u / 2.0f;
  float w = u - 2.0f;
  return -(w * w * w * w - 2.0f) / 2.0f;
}

inline float quinticIn(float t) { return t * t * t * t * t; }
inline float quinticOut(float t) {
  float v = t - 1.0f;
  return v * v * v * v * v + 1.0f;
}
inline float quinticInOut(float t) {
  float u = t * 2.0f;
  if (u < 1.0f) return u * u * u * u * u / 2.0f;
  float w = u - 2.0f;
  return (w * w * w * w * w + 2.0f) / 2.0f;
}

inline float sinusoidalIn(float t) { return 1.0f - std::cos(t * kHalfPi); }
inline float sinusoidalOut(float t) { return std::sin(t * kHalfPi); }
inline float sinusoidalInOut(float t) { return (1.0f - std::cos(kPi * t)) / 2.0f; }

// 1024^x is written as 2^(10x).
inline float exponentialIn(float t) {
  if (approximatelyEqual(t, 0.0f)) return 0.0f;  // exactly 0, not 1/1024
  return std::exp2(10.0f * (t - 1.0f));
}
inline float exponentialOut(float t) {
  if (approximatelyEqual(t, 1.0f)) return 1.0f;
  return 1.0f - std::exp2(-10.0f * t);
}
inline float exponentialInOut(float t) {
  if (approximatelyEqual(t, 0.0f)) return 0.0f;
  if (approximatelyEqual(t, 1.0f)) return 1.0f;
  float u = t * 2.0f;
  if (u < 1.0f) return std::exp2(10.0f * (u - 1.0f)) / 2.0f;
  return (2.0f - std::exp2(-10.0f * (u - 1.0f))) / 2.0f;
}

inline float circularIn(float t) { return 1.0f - std::sqrt(1.0f - t * t); }
inline float circularOut(float t) {
  float v = t - 1.0f;
  return std::sqrt(1.0f - v * v);
}
inline float circularInOut(float t) {
  float u = t * 2.0f;
  if (u < 1.0f) return -(std::sqrt(1.0f - u * u) - 1.0f) / 2.0f;
  float w = u - 2.0f;
  return (std::sqrt(1.0f - w * w) + 1.0f) / 2.0f;
}

// Amplitude 1 and one period of 0.4 for all three variants (Penner's own use 0.3 and 0.45).
inline float elasticWave(float v) { return std::sin((v - kElasticPhase) * (2.0f * kPi) / kElasticPeriod); }
inline float elasticIn(float t) {
  if (approximatelyEqual(t, 0.0f)) return 0.0f;
  if (approximatelyEqual(t, 1.0f)) return 1.0f;
  float v = t - 1.0f;
  return -std::exp2(10.0f * v) * elasticWave(v);
}
inline float elasticOut(float t) {
  if (approximatelyEqual(t, 0.0f)) return 0.0f;
  if (approximatelyEqual(t, 1.0f)) return 1.0f;
  return std::exp2(-10.0f * t) * elasticWave(t) + 1.0f;
}
inline float elasticInOut(float t) {
  if (approximatelyEqual(t, 0.0f)) return 0.0f;
  if (approximatelyEqual(t, 1.0f)) return 1.0f;
  float u = t * 2.0f;
  float v = u - 1.0f;
  if (u < 1.0f) return -0.5f * std::exp2(10.0f * v) * elasticWave(v);
  return 0.5f * std::exp2(-10.0f * v) * elasticWave(v) + 1.0f;
}

inline float bounceOut(float x) {
  constexpr float k = 7.5625f;
  if (x < 1.0f / 2.75f) return k * x * x;
  if (x < 2.0f / 2.75f) {
    float y = x - 1.5f / 2.75f;
    return k * y * y + 0.75f;
  }
  if (x < 2.5f / 2.75f) {
    float y = x - 2.25f / 2.75f;
    return k * y * y + 0.9375f;
  }
  float y = x - 2.625f / 2.75f;
  return k * y * y + 0.984375f;
}
inline float bounceIn(float t) { return 1.0f - bounceOut(1.0f - t); }
inline float bounceInOut(float t) {
  if (t < 0.5f) return bounceIn(t * 2.0f) / 2.0f;
  return bounceOut(t * 2.0f - 1.0f) / 2.0f + 0.5f;
}

inline float backIn(float t) { return t * t * ((kBack + 1.0f) * t - kBack); }
inline float backOut(float t) {
  float v = t - 1.0f;
  return v * v * ((kBack + 1.0f) * v + kBack) + 1.0f;
}
inline float backInOut(float t) {
  float u = t * 2.0f;
  if (u < 1.0f) return u * u * ((kBackInOut + 1.0f) * u - kBackInOut) / 2.0f;
  float w = u - 2.0f;
  return (w * w * ((kBackInOut + 1.0f) * w + kBackInOut) + 2.0f) / 2.0f;
}

using Normalised = float (*)(float);

// In the order of the numbers; Linear has none.
constexpr std::array<Normalised, kEaseCount> kNormalised{
    nullptr,         quadraticIn,  quadraticOut,  quadraticInOut,  quarticIn,    quarticOut,    quarticInOut,
    quinticIn,       quinticOut,   quinticInOut,  cubicIn,         cubicOut,     cubicInOut,    exponentialIn,
    exponentialOut,  exponentialInOut, circularIn, circularOut,    circularInOut, sinusoidalIn, sinusoidalOut,
    sinusoidalInOut, elasticIn,    elasticOut,    elasticInOut,    bounceIn,     bounceOut,     bounceInOut,
    backIn,          backOut,      backInOut,
};

// Curve E scaled onto from..to (Linear: the engine's clamping interpolation).
template <std::size_t E>
float curve(float from, float to, float t) {
  if constexpr (E == 0) {
    return lerp(from, to, t);
  } else {
    constexpr Normalised normalised = kNormalised[E];  // known here, so that it inlines
    t = clamp01(t);
    return from + (to - from) * normalised(t);
  }
}

// A loop over many values of one curve, with the curve inlined. The tweening library is compiled
// without trapping floating-point faults, so that such loops run on vectors (the values are the same).
template <std::size_t E>
void curveOverAll(const float* from, const float* to, float* t, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) t[i] = curve<E>(from[i], to[i], t[i]);
}

// Calls `visit` with the curve's number as a type (std::integral_constant), so that what it does
// with the curve is compiled once per curve.
template <class Visit, std::size_t... E>
decltype(auto) withEase(Ease ease, Visit&& visit, std::index_sequence<E...>) {
  using Result = decltype(visit(std::integral_constant<std::size_t, 0>{}));
  using Call = Result (*)(Visit&);
  static constexpr Call kCalls[] = {[](Visit& v) -> Result { return v(std::integral_constant<std::size_t, E>{}); }...};
  return kCalls[static_cast<std::size_t>(ease)](visit);
}
template <class Visit>
decltype(auto) withEase(Ease ease, Visit&& visit) {
  return withEase(ease, visit, std::make_index_sequence<kEaseCount>{});
}

}  // namespace engine::curves
