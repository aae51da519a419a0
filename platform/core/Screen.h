// The shape of the screen the engine draws on: its size in engine pixels, the part of it that
// nothing of the device covers (a notch, rounded corners, a home bar), and whether the device is
// held in the hand, where a player may turn it on its side.
//
// A window shows the program's design size grown along one side to the window's own shape, so
// that the design fits whole and the screen fills the window without bands: a 390 × 844 phone
// makes the 1080 × 1920 design a 1080 × 2337 screen, a 3:4 tablet a 1440 × 1920 one.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/core/Math.h"

namespace engine {

// What covers a window's edges, in window points.
struct ScreenInsets {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool operator==(const ScreenInsets&) const = default;
};

struct ScreenShape {
  Vec2 size;
  Rect safeArea;  // y up, inside the screen
  bool handheld = false;
  bool operator==(const ScreenShape&) const = default;

  [[nodiscard]] static ScreenShape whole(Vec2 size) { return {size, {0, 0, size.x, size.y}, false}; }

  [[nodiscard]] static ScreenShape ofWindow(Vec2 window, Vec2 design, ScreenInsets insets = {}, bool handheld = false) {
    if (!(window.x >= 1 && window.y >= 1)) return whole(design);  // a window of no size shows nothing
    Vec2 size = window.x * design.y > design.x * window.y ? Vec2{std::round(design.y * window.x / window.y), design.y}
                                                          : Vec2{design.x, std::round(design.x * window.y / window.x)};
    Vec2 perPoint{size.x / window.x, size.y / window.y};
    float left = std::clamp(insets.left, 0.0f, window.x) * perPoint.x;
    float right = std::clamp(insets.right, 0.0f, window.x) * perPoint.x;
    float bottom = std::clamp(insets.bottom, 0.0f, window.y) * perPoint.y;
    float top = std::clamp(insets.top, 0.0f, window.y) * perPoint.y;
    Rect safe{left, bottom, std::max(0.0f, size.x - left - right), std::max(0.0f, size.y - bottom - top)};
    return {size, safe, handheld};
  }

  bool landscape() const { return size.x > size.y; }
};

}  // namespace engine
