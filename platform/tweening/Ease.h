// Easing curves of the general tweening library: progress in [0, 1] to eased progress (0 at 0,
// 1 at 1; the Back curves overshoot on the way). Inline: every running tween eases every frame,
// and a run of tweens on one curve is stepped in a loop compiled for that curve.
#pragma once

#include <cmath>
#include <type_traits>

#include "platform/core/Math.h"

namespace engine {

enum class Ease : unsigned char {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InSine, OutSine, InOutSine,
  InBack, OutBack,
};

template <Ease E>
inline float easedBy(float t) {
  constexpr float kBack = 1.70158f;  // the usual overshoot, about 10 %
  if constexpr (E == Ease::Linear) return t;
  else if constexpr (E == Ease::InQuad) return t * t;
  else if constexpr (E == Ease::OutQuad) return t * (2 - t);
  else if constexpr (E == Ease::InOutQuad) return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
  else if constexpr (E == Ease::InCubic) return t * t * t;
  else if constexpr (E == Ease::OutCubic) return 1 - (1 - t) * (1 - t) * (1 - t);
  else if constexpr (E == Ease::InOutCubic) return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
  else if constexpr (E == Ease::InSine) return 1 - std::cos(t * kPi / 2);
  else if constexpr (E == Ease::OutSine) return std::sin(t * kPi / 2);
  else if constexpr (E == Ease::InOutSine) return (1 - std::cos(t * kPi)) / 2;
  else if constexpr (E == Ease::InBack) return t * t * ((kBack + 1) * t - kBack);
  else {
    static_assert(E == Ease::OutBack);
    float u = t - 1;
    return 1 + u * u * ((kBack + 1) * u + kBack);
  }
}

// Calls `visit` with the curve as a type (std::integral_constant), so that what it does with the
// curve is compiled once per curve.
template <class Visit>
inline decltype(auto) withCurve(Ease ease, Visit&& visit) {
  using enum Ease;
  switch (ease) {
    case Linear: return visit(std::integral_constant<Ease, Linear>{});
    case InQuad: return visit(std::integral_constant<Ease, InQuad>{});
    case OutQuad: return visit(std::integral_constant<Ease, OutQuad>{});
    case InOutQuad: return visit(std::integral_constant<Ease, InOutQuad>{});
    case InCubic: return visit(std::integral_constant<Ease, InCubic>{});
    case OutCubic: return visit(std::integral_constant<Ease, OutCubic>{});
    case InOutCubic: return visit(std::integral_constant<Ease, InOutCubic>{});
    case InSine: return visit(std::integral_constant<Ease, InSine>{});
    case OutSine: return visit(std::integral_constant<Ease, OutSine>{});
    case InOutSine: return visit(std::integral_constant<Ease, InOutSine>{});
    case InBack: return visit(std::integral_constant<Ease, InBack>{});
    case OutBack: return visit(std::integral_constant<Ease, OutBack>{});
  }
  return visit(std::integral_constant<Ease, Linear>{});
}

inline float eased(Ease ease, float t) {
  return withCurve(ease, [t](auto curve) { return easedBy<decltype(curve)::value>(t); });
}

}  // namespace engine
