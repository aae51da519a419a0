// Easing curves of the general tweening library: progress in [0, 1] to eased progress (0 at 0,
// 1 at 1; the Back curves overshoot on the way).
#pragma once

namespace engine {

enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InSine, OutSine, InOutSine,
  InBack, OutBack,
};

float eased(Ease ease, float t);

}  // namespace engine
