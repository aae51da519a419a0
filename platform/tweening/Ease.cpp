#include "platform/tweening/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/core/Math.h"

namespace engine {

bool approximatelyEqual(float a, float b) {
  constexpr float floor = 8.0f * std::numeric_limits<float>::denorm_min();
  return std::fabs(b - a) < std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), floor);
}

namespace {

// The curves below are normalised: start 0, change 1, duration 1, with t already clamped.
// The InOut variants run the first half on u = 2t < 1, so t = 0.5 belongs to the second half.

constexpr float kHalfPi = kPi / 2.0f;
constexpr float kElasticPeriod = 0.4f;
constexpr float kElasticPhase = kElasticPeriod / 4.0f;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

float quadraticIn(float t) { return t * t; }
float quadraticOut(float t) { return t * (2.0f - t); }
float quadraticInOut(float t) {
  float u = t * 2.0f;
  if (u < 1.0f) return u * u / 2.0f;
  float v = u - 1.0f;
  return -(v * (v - 2.0f) - 1.0f) / 2.0f;
}

float cubicIn(float t) { return t * t * t; }
float cubicOut(float t) {
  float v = t - 1.0f;
  return v * v * v + 1.0f;
}
float cubicInOut(float t) {
  float u = t * 2.0f;
  if (u < 1.0f) return u * u * u / 2.0f;
  float w = u - 2.0f;
  return (w * w * w + 2.0f) / 2.0f;
}

float quarticIn(float t) { return t * t * t * t; }
float quarticOut(float t) {
  float v = t - 1.0f;
  return 1.0f - v * v * v * v;
}
float quarticInOut(float t) {
  float u = t * 2.0f;
  if (u < 1.0f) return u * u * u * u / 2.0f;
  float w = u - 2.0f;
  return -(w * w * w * w - 2.0f) / 2.0f;
}

float quinticIn(float t) { return t * t * t * t * t; }
float quinticOut(float t) {
  float v = t - 1.0f;
  return v * v * v * v * v + 1.0f;
}
float quinticInOut(float t) {
  float u = t * 2.0f;
  if (u < 1.0f) return u * u * u * u * u / 2.0f;
  float w = u - 2.0f;
  return (w * w * w * w * w + 2.0f) / 2.0f;
}

float sinusoidalIn(float t) { return 1.0f - std::cos(t * kHalfPi); }
float sinusoidalOut(float t) { return std::sin(t * kHalfPi); }
float sinusoidalInOut(float t) { return (1.0f - std::cos(kPi * t)) / 2.0f; }

// 1024^x is written as 2^(10x).
float exponentialIn(float t) {
  if (approximatelyEqual(t, 0.0f)) return 0.0f;  // exactly 0, not 1/1024
  return std::exp2(10.0f * (t - 1.0f));
}
float exponentialOut(float t) {
  if (approximatelyEqual(t, 1.0f)) return 1.0f;
  return 1.0f - std::exp2(-10.0f * t);
}
float exponentialInOut(float t) {
  if (approximatelyEqual(t, 0.0f)) return 0.0f;
  if (approximatelyEqual(t, 1.0f)) return 1.0f;
  float u = t * 2.0f;
  if (u < 1.0f) return std::exp2(10.0f * (u - 1.0f)) / 2.0f;
  return (2.0f - std::exp2(-10.0f * (u - 1.0f))) / 2.0f;
}

float circularIn(float t) { return 1.0f - std::sqrt(1.0f - t * t); }
float circularOut(float t) {
  float v = t - 1.0f;
  return std::sqrt(1.0f - v * v);
}
float circularInOut(float t) {
  float u = t * 2.0f;
  if (u < 1.0f) return -(std::sqrt(1.0f - u * u) - 1.0f) / 2.0f;
  float w = u - 2.0f;
  return (std::sqrt(1.0f - w * w) + 1.0f) / 2.0f;
}

// Amplitude 1 and one period of 0.4 for all three variants (Penner's own use 0.3 and 0.45).
float elasticWave(float v) { return std::sin((v - kElasticPhase) * (2.0f * kPi) / kElasticPeriod); }
float elasticIn(float t) {
  if (approximatelyEqual(t, 0.0f)) return 0.0f;
  if (approximatelyEqual(t, 1.0f)) return 1.0f;
  float v = t - 1.0f;
  return -std::exp2(10.0f * v) * elasticWave(v);
}
float elasticOut(float t) {
  if (approximatelyEqual(t, 0.0f)) return 0.0f;
  if (approximatelyEqual(t, 1.0f)) return 1.0f;
  return std::exp2(-10.0f * t) * elasticWave(t) + 1.0f;
}
float elasticInOut(float t) {
  if (approximatelyEqual(t, 0.0f)) return 0.0f;
  if (approximatelyEqual(t, 1.0f)) return 1.0f;
  float u = t * 2.0f;
  float v = u - 1.0f;
  if (u < 1.0f) return -0.5f * std::exp2(10.0f * v) * elasticWave(v);
  return 0.5f * std::exp2(-10.0f * v) * elasticWave(v) + 1.0f;
}

float bounceOut(float x) {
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
float bounceIn(float t) { return 1.0f - bounceOut(1.0f - t); }
float bounceInOut(float t) {
  if (t < 0.5f) return bounceIn(t * 2.0f) / 2.0f;
  return bounceOut(t * 2.0f - 1.0f) / 2.0f + 0.5f;
}

float backIn(float t) { return t * t * ((kBack + 1.0f) * t - kBack); }
float backOut(float t) {
  float v = t - 1.0f;
  return v * v * ((kBack + 1.0f) * v + kBack) + 1.0f;
}
float backInOut(float t) {
  float u = t * 2.0f;
  if (u < 1.0f) return u * u * ((kBackInOut + 1.0f) * u - kBackInOut) / 2.0f;
  float w = u - 2.0f;
  return (w * w * ((kBackInOut + 1.0f) * w + kBackInOut) + 2.0f) / 2.0f;
}


using Normalised = float (*)(float);

// In the order of the numbers; Linear is the engine's clamping interpolation itself.
constexpr std::array<Normalised, kEaseCount> kNormalised{
    nullptr,         quadraticIn,  quadraticOut,  quadraticInOut,  quarticIn,    quarticOut,    quarticInOut,
    quinticIn,       quinticOut,   quinticInOut,  cubicIn,         cubicOut,     cubicInOut,    exponentialIn,
    exponentialOut,  exponentialInOut, circularIn, circularOut,    circularInOut, sinusoidalIn, sinusoidalOut,
    sinusoidalInOut, elasticIn,    elasticOut,    elasticInOut,    bounceIn,     bounceOut,     bounceInOut,
    backIn,          backOut,      backInOut,
};

// The curve scaled onto from..to. Its change is to - from, worked out as -|from - to| or
// |from - to|, which is the same number.
template <std::size_t E>
float curve(float from, float to, float t) {
  if constexpr (E == 0) {
    return lerp(from, to, t);
  } else {
    t = clamp01(t);
    const float change = from > to ? -std::fabs(from - to) : std::fabs(from - to);
    return from + change * kNormalised[E](t);
  }
}

// A loop over many values of one curve; nothing here reads the floating-point exception flags, so
// the loops run on vectors (the values are the same).
template <std::size_t E>
void curveOverAll(const float* from, const float* to, float* t, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) t[i] = curve<E>(from[i], to[i], t[i]);
}

struct Entry {
  EaseFunction one;
  EaseBatch all;
};

template <std::size_t... E>
constexpr std::array<Entry, kEaseCount> tableOf(std::index_sequence<E...>) {
  return {{{curve<E>, curveOverAll<E>}...}};
}
constexpr std::array<Entry, kEaseCount> kCurves = tableOf(std::make_index_sequence<kEaseCount>{});

}  // namespace

EaseFunction easeFunction(Ease ease) { return kCurves[static_cast<std::size_t>(ease)].one; }
EaseBatch easeBatch(Ease ease) { return kCurves[static_cast<std::size_t>(ease)].all; }

}  // namespace engine
