// Nine placements in a rectangle: of text lines, and of a layout group's children.
#pragma once

#include "platform/core/Math.h"

namespace engine::ui {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// 0, 0.5 or 1 from the left and from the top.
inline Vec2 anchorFraction(TextAnchor anchor) {
  int i = static_cast<int>(anchor);
  return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

}  // namespace engine::ui
