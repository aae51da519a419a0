/*
 * Computes easing curves one value at a time or over whole arrays. A normalised curve turns a
 * fraction into progress, and the eased template clamps the fraction first and then scales that
 * progress onto from..to. The public functions and the batch loops both instantiate this template,
 * which keeps their results the same; the linear curve goes to engine::lerp in both forms instead.
 * A table pairs the two forms in enumeration order, so a curve can be found by its number and its
 * batch form by its function pointer.
 */
#include "tween/Easing.h"

#include <array>
#include <cmath>
#include <limits>

#include "platform/core/Math.h"
#include "platform/scene/ValueCodec.h"
#include "tween/ExtensionMethods.h"

namespace DeziDUzadu {

// The comparison is strict, so the floor is what makes two zeros equal: without it the test would
// be 0 < 0. 0.9999995 counts as 1, but 1e-10 does not count as 0. A NaN on either side gives
// false.
bool approximatelyEqual(float a, float b) {
  constexpr float floor = 8.0f * std::numeric_limits<float>::denorm_min();
  return std::fabs(b - a) < std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), floor);
}

namespace {

// The curves below are normalised: start 0, change 1, duration 1, with t already clamped.
// The InOut variants run the first half on u = 2t < 1, so t = 0.5 belongs to the second half.

constexpr float kHalfPi = engine::kPi / 2.0f;
constexpr float kElasticPeriod = 0.4f;
// A quarter period makes elasticWave(0) equal sin(-pi/2) = -1, which lets elasticOut start at 1 *
// -1 + 1 = 0 and elasticIn end at 1.
constexpr float kElasticPhase = kElasticPeriod / 4.0f;
// Sets how far the back curves overshoot: backIn dips to about -0.1 near t = 0.42.
constexpr float kBack = 1.70158f;
// The InOut form halves its output, so it needs a larger factor to keep about the same 10%
// overshoot: near u = 0.48 it also reaches -0.1.
constexpr float kBackInOut = kBack * 1.525f;

float quadraticIn(float t) { return t * t; }
// Equals 1 - (1 - t)^2, so t = 0.5 gives 0.75.
float quadraticOut(float t) { return t * (2.0f - t); }
float quadraticInOut(float t) {
  float u = t * 2.0f;
  if (u < 1.0f) return u * u / 2.0f;
  // v restarts at 0 for the second half, where the result is 0.5 and meets the first half; t =
  // 0.75 gives v = 0.5 and 0.875.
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
  // w runs from -1 to 0, so the cube rises from -1 to 0 and the result from 0.5 to 1; t = 0.75
  // gives w = -0.5 and 0.9375.
  float w = u - 2.0f;
  return (w * w * w + 2.0f) / 2.0f;
}

float quarticIn(float t) { return t * t * t * t; }
float quarticOut(float t) {
  float v = t - 1.0f;
  // An even power loses the sign of v, so it is subtracted from 1; the odd powers in cubicOut and
  // quinticOut keep the sign and are added.
  return 1.0f - v * v * v * v;
}
float quarticInOut(float t) {
  float u = t * 2.0f;
  if (u < 1.0f) return u * u * u * u / 2.0f;
  float w = u - 2.0f;
  // The sign is flipped for the same reason as in quarticOut: at w = -1 this is -(1 - 2) / 2 =
  // 0.5.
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
// Half a cosine wave, where the In and Out forms use a quarter; t = 0.5 gives 0.5.
float sinusoidalInOut(float t) { return (1.0f - std::cos(engine::kPi * t)) / 2.0f; }

// 1024^x is written as 2^(10x).
float exponentialIn(float t) {
  if (approximatelyEqual(t, 0.0f)) return 0.0f;  // exactly 0, not 1/1024
  return std::exp2(10.0f * (t - 1.0f));
}
float exponentialOut(float t) {
  // The formula would stop at 1 - 1/1024. The start needs no such test, since 1 - 2^0 is already
  // 0.
  if (approximatelyEqual(t, 1.0f)) return 1.0f;
  return 1.0f - std::exp2(-10.0f * t);
}
float exponentialInOut(float t) {
  // Both ends need a test here: the halves would otherwise give 1/2048 and 1 - 1/2048.
  if (approximatelyEqual(t, 0.0f)) return 0.0f;
  if (approximatelyEqual(t, 1.0f)) return 1.0f;
  float u = t * 2.0f;
  if (u < 1.0f) return std::exp2(10.0f * (u - 1.0f)) / 2.0f;
  return (2.0f - std::exp2(-10.0f * (u - 1.0f))) / 2.0f;
}

// A quarter circle: t = 0.6 gives 1 - 0.8 = 0.2. The root is real only for t up to 1, so this
// relies on the clamp in eased.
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
float elasticWave(float v) { return std::sin((v - kElasticPhase) * (2.0f * engine::kPi) / kElasticPeriod); }
// The mirror image of elasticOut: v runs from -1 to 0 while the power of two grows, so the swings
// widen towards the end. Without the first test the start would be about -1/1024.
float elasticIn(float t) {
  if (approximatelyEqual(t, 0.0f)) return 0.0f;
  if (approximatelyEqual(t, 1.0f)) return 1.0f;
  float v = t - 1.0f;
  return -std::exp2(10.0f * v) * elasticWave(v);
}
float elasticOut(float t) {
  if (approximatelyEqual(t, 0.0f)) return 0.0f;
  if (approximatelyEqual(t, 1.0f)) return 1.0f;
  // The swing decays around 1 and passes it: at t = 0.2 the wave is 1 and the factor 1/4, giving
  // 1.25.
  return std::exp2(-10.0f * t) * elasticWave(t) + 1.0f;
}
float elasticInOut(float t) {
  if (approximatelyEqual(t, 0.0f)) return 0.0f;
  if (approximatelyEqual(t, 1.0f)) return 1.0f;
  float u = t * 2.0f;
  // v is 0 at the midpoint, where the wave is -1, so both branches give 0.5 and the curve has no
  // jump.
  float v = u - 1.0f;
  if (u < 1.0f) return -0.5f * std::exp2(10.0f * v) * elasticWave(v);
  return 0.5f * std::exp2(-10.0f * v) * elasticWave(v) + 1.0f;
}

// Four parabolas that meet at 1. k is 2.75 squared, so the first arc is (2.75x)^2 and reaches 1 at
// x = 1/2.75. Each later arc is centred on its own low point, 0.75, 0.9375 and 0.984375, and y is
// the distance from that centre. A change to k, a boundary or an offset alone would open a jump
// between arcs.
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
// bounceOut run backwards and upside down, so the small bounces come first.
float bounceIn(float t) { return 1.0f - bounceOut(1.0f - t); }
float bounceInOut(float t) {
  // Each half is squeezed into half the time and half the height; at t = 0.5 the second branch
  // gives 0 / 2 + 0.5.
  if (t < 0.5f) return bounceIn(t * 2.0f) / 2.0f;
  return bounceOut(t * 2.0f - 1.0f) / 2.0f + 0.5f;
}

// Negative until t = kBack / (kBack + 1), about 0.63, then climbs to 1.
float backIn(float t) { return t * t * ((kBack + 1.0f) * t - kBack); }
float backOut(float t) {
  float v = t - 1.0f;
  // Equals 1 - backIn(1 - t), so the overshoot comes near the end and peaks at about 1.1.
  return v * v * ((kBack + 1.0f) * v + kBack) + 1.0f;
}
float backInOut(float t) {
  float u = t * 2.0f;
  if (u < 1.0f) return u * u * ((kBackInOut + 1.0f) * u - kBackInOut) / 2.0f;
  float w = u - 2.0f;
  return (w * w * ((kBackInOut + 1.0f) * w + kBackInOut) + 2.0f) / 2.0f;
}

// Scales a normalised curve onto from..to.
template <float (*curve)(float)>
float eased(float from, float to, float t) {
  // The clamp has to come before the curve, since the circular roots and the first and last bounce
  // arcs hold only within 0..1.
  t = engine::clamp01(t);
  float change = ExtensionMethods::Difference(t, from, to);
  // Clamping t does not bound the result: the back and elastic curves leave from..to, for example
  // backIn from 0 to 10 gives about -1 at t = 0.42.
  return from + change * curve(t);
}

}  // namespace

// The one curve that bypasses eased, so how t is limited is up to engine::lerp.
float Easing::Linear(float from, float to, float t) { return engine::lerp(from, to, t); }
float Easing::QuadraticIn(float from, float to, float t) { return eased<quadraticIn>(from, to, t); }
float Easing::QuadraticOut(float from, float to, float t) { return eased<quadraticOut>(from, to, t); }
float Easing::QuadraticInOut(float from, float to, float t) { return eased<quadraticInOut>(from, to, t); }
float Easing::QuarticIn(float from, float to, float t) { return eased<quarticIn>(from, to, t); }
float Easing::QuarticOut(float from, float to, float t) { return eased<quarticOut>(from, to, t); }
float Easing::QuarticInOut(float from, float to, float t) { return eased<quarticInOut>(from, to, t); }
float Easing::QuinticIn(float from, float to, float t) { return eased<quinticIn>(from, to, t); }
float Easing::QuinticOut(float from, float to, float t) { return eased<quinticOut>(from, to, t); }
float Easing::QuinticInOut(float from, float to, float t) { return eased<quinticInOut>(from, to, t); }
float Easing::CubicIn(float from, float to, float t) { return eased<cubicIn>(from, to, t); }
float Easing::CubicOut(float from, float to, float t) { return eased<cubicOut>(from, to, t); }
float Easing::CubicInOut(float from, float to, float t) { return eased<cubicInOut>(from, to, t); }
float Easing::ExponentialIn(float from, float to, float t) { return eased<exponentialIn>(from, to, t); }
float Easing::ExponentialOut(float from, float to, float t) { return eased<exponentialOut>(from, to, t); }
float Easing::ExponentialInOut(float from, float to, float t) { return eased<exponentialInOut>(from, to, t); }
float Easing::CircularIn(float from, float to, float t) { return eased<circularIn>(from, to, t); }
float Easing::CircularOut(float from, float to, float t) { return eased<circularOut>(from, to, t); }
float Easing::CircularInOut(float from, float to, float t) { return eased<circularInOut>(from, to, t); }
float Easing::SinusoidalIn(float from, float to, float t) { return eased<sinusoidalIn>(from, to, t); }
float Easing::SinusoidalOut(float from, float to, float t) { return eased<sinusoidalOut>(from, to, t); }
float Easing::SinusoidalInOut(float from, float to, float t) { return eased<sinusoidalInOut>(from, to, t); }
float Easing::ElasticIn(float from, float to, float t) { return eased<elasticIn>(from, to, t); }
float Easing::ElasticOut(float from, float to, float t) { return eased<elasticOut>(from, to, t); }
float Easing::ElasticInOut(float from, float to, float t) { return eased<elasticInOut>(from, to, t); }
float Easing::BounceIn(float from, float to, float t) { return eased<bounceIn>(from, to, t); }
float Easing::BounceOut(float from, float to, float t) { return eased<bounceOut>(from, to, t); }
float Easing::BounceInOut(float from, float to, float t) { return eased<bounceInOut>(from, to, t); }
float Easing::BackIn(float from, float to, float t) { return eased<backIn>(from, to, t); }
float Easing::BackOut(float from, float to, float t) { return eased<backOut>(from, to, t); }
float Easing::BackInOut(float from, float to, float t) { return eased<backInOut>(from, to, t); }

namespace {

// t is both input and output: each fraction is read before its slot is overwritten, so a second
// pass needs fresh fractions. The curve is a template argument, which lets the compiler inline it
// instead of calling through a pointer for each element.
template <float (*curve)(float)>
void easedAll(const float* from, const float* to, float* t, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) t[i] = eased<curve>(from[i], to[i], t[i]);
}
// Calls the same engine::lerp as Easing::Linear, so both forms agree.
void linearAll(const float* from, const float* to, float* t, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) t[i] = engine::lerp(from[i], to[i], t[i]);
}

// Both members must belong to the same curve, because Batch finds the second by comparing the
// first.
struct Curve {
  EasingFunction one;
  EasingBatch all;
};

// In enumeration order; at() rejects anything outside 0..30 (a negative number wraps to a huge index).
constexpr std::array<Curve, 31> kCurves{{
    {Easing::Linear, linearAll},
    {Easing::QuadraticIn, easedAll<quadraticIn>},
    {Easing::QuadraticOut, easedAll<quadraticOut>},
    {Easing::QuadraticInOut, easedAll<quadraticInOut>},
    {Easing::QuarticIn, easedAll<quarticIn>},
    {Easing::QuarticOut, easedAll<quarticOut>},
    {Easing::QuarticInOut, easedAll<quarticInOut>},
    {Easing::QuinticIn, easedAll<quinticIn>},
    {Easing::QuinticOut, easedAll<quinticOut>},
    {Easing::QuinticInOut, easedAll<quinticInOut>},
    {Easing::CubicIn, easedAll<cubicIn>},
    {Easing::CubicOut, easedAll<cubicOut>},
    {Easing::CubicInOut, easedAll<cubicInOut>},
    {Easing::ExponentialIn, easedAll<exponentialIn>},
    {Easing::ExponentialOut, easedAll<exponentialOut>},
    {Easing::ExponentialInOut, easedAll<exponentialInOut>},
    {Easing::CircularIn, easedAll<circularIn>},
    {Easing::CircularOut, easedAll<circularOut>},
    {Easing::CircularInOut, easedAll<circularInOut>},
    {Easing::SinusoidalIn, easedAll<sinusoidalIn>},
    {Easing::SinusoidalOut, easedAll<sinusoidalOut>},
    {Easing::SinusoidalInOut, easedAll<sinusoidalInOut>},
    {Easing::ElasticIn, easedAll<elasticIn>},
    {Easing::ElasticOut, easedAll<elasticOut>},
    {Easing::ElasticInOut, easedAll<elasticInOut>},
    {Easing::BounceIn, easedAll<bounceIn>},
    {Easing::BounceOut, easedAll<bounceOut>},
    {Easing::BounceInOut, easedAll<bounceInOut>},
    {Easing::BackIn, easedAll<backIn>},
    {Easing::BackOut, easedAll<backOut>},
    {Easing::BackInOut, easedAll<backInOut>},
}};

}  // namespace

// The number is used directly as the table index, so 5 gives QuarticOut. The quartic and quintic
// rows stand before the cubic ones; sorting the table by power would make stored numbers select
// other curves.
EasingFunction Easing::Function(EasingTypes type) { return kCurves.at(static_cast<std::size_t>(type)).one; }

EasingBatch Easing::Batch(EasingFunction curve) {
  // Compares function addresses row by row. A null pointer matches no row and also gives nullptr,
  // so callers must test the result before calling it.
  for (const Curve& c : kCurves)
    if (c.one == curve) return c.all;
  return nullptr;
}

// Scenes may name curves ("QuarticOut") or give their numbers (5).
void registerEasingNames() {
  // These numbers repeat the EasingTypes values and must stay in step with them and with the row
  // order of kCurves; otherwise a name and its number would select different curves.
  engine::scene::registerEnum<EasingTypes>("EasingTypes", {
      {"Linear", 0},
      {"QuadraticIn", 1},
      {"QuadraticOut", 2},
      {"QuadraticInOut", 3},
      {"QuarticIn", 4},
      {"QuarticOut", 5},
      {"QuarticInOut", 6},
      {"QuinticIn", 7},
      {"QuinticOut", 8},
      {"QuinticInOut", 9},
      {"CubicIn", 10},
      {"CubicOut", 11},
      {"CubicInOut", 12},
      {"ExponentialIn", 13},
      {"ExponentialOut", 14},
      {"ExponentialInOut", 15},
      {"CircularIn", 16},
      {"CircularOut", 17},
      {"CircularInOut", 18},
      {"SinusoidalIn", 19},
      {"SinusoidalOut", 20},
      {"SinusoidalInOut", 21},
      {"ElasticIn", 22},
      {"ElasticOut", 23},
      {"ElasticInOut", 24},
      {"BounceIn", 25},
      {"BounceOut", 26},
      {"BounceInOut", 27},
      {"BackIn", 28},
      {"BackOut", 29},
      {"BackInOut", 30},
  });
}

}  // namespace DeziDUzadu
