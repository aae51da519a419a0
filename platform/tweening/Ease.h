// The easing curves of every tween, the one table of them. A curve takes (from, to, t), t being the
// fraction of the duration run; it clamps t into [0, 1] first, so none extrapolates (a NaN t
// propagates), and returns from + (to - from) × f(t) for its normalised curve f (0 at 0, 1 at 1;
// Elastic and Back overshoot on the way). Scenes and the toolkit store the curves' numbers, so the
// numbering never changes, and it is not grouped by degree: Quartic and Quintic come before Cubic.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace engine {

enum class Ease : std::uint8_t {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InCubic, OutCubic, InOutCubic,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InSine, OutSine, InOutSine,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  InBack, OutBack, InOutBack,
};
inline constexpr std::size_t kEaseCount = 31;

// A plain function pointer: copying and calling one costs nothing and allocates nothing.
using EaseFunction = float (*)(float from, float to, float t);
// One curve over many values, for passes over many tweens: t[i] holds a fraction on entry and, on
// return, the value between from[i] and to[i], exactly as the single curve computes it.
using EaseBatch = void (*)(const float* from, const float* to, float* t, std::size_t count);

EaseFunction easeFunction(Ease ease);
EaseBatch easeBatch(Ease ease);
// The normalised curve: 0 at 0, 1 at 1.
inline float eased(Ease ease, float t) { return easeFunction(ease)(0, 1, t); }

// |b - a| < max(1e-6 × max(|a|, |b|), 8 × the smallest float): relative for ordinary values, so t
// counts as 1 above 1 - 1e-6, while only zero (or a denormal) counts as 0. Inline, as curves use it.
inline bool approximatelyEqual(float a, float b) {
  constexpr float floor = 8.0f * std::numeric_limits<float>::denorm_min();
  return std::fabs(b - a) < std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), floor);
}

}  // namespace engine
