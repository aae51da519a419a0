// Easing curves of the general tweening library: progress in [0, 1] to eased progress (0 at 0,
// 1 at 1; the Back curves overshoot on the way). Inline: every running tween eases every frame.
#pragma once

#include <cmath>

#include "platform/core/Math.h"

namespace engine {

enum class Ease : unsigned char {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InSine, OutSine, InOutSine,
  InBack, OutBack,
};

inline float eased(Ease ease, float t) {
  constexpr float kBack = 1.70158f;  // the usual overshoot, about 10 %
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - (1 - t) * (1 - t) * (1 - t);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
    case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + u * u * ((kBack + 1) * u + kBack);
    }
  }
  return t;
}

}  // namespace engine
