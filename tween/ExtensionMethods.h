// Small helpers of the tween engine. The namespace stands in for one static utility class whose
// members live in several headers; the receiver arguments exist only so that calls read as methods.
#pragma once

#include <cmath>

#include "platform/core/Math.h"
#include "tween/Easing.h"
// The other members of the namespace, so that this one include brings all of it.
#include "tween/CurveTools.h"
#include "tween/Shortcuts.h"

namespace DeziDUzadu::ExtensionMethods {

// The signed change from a to b; `f` is ignored.
inline float Difference([[maybe_unused]] float f, float a, float b) {
  return a > b ? -std::fabs(a - b) : std::fabs(a - b);
}

// Each overload applies `easingFunction` to every component with the same t; the first argument is ignored.
inline engine::Color ease([[maybe_unused]] engine::Color c, EasingFunction easingFunction, engine::Color from,
                          engine::Color to, float t) {
  return {easingFunction(from.r, to.r, t), easingFunction(from.g, to.g, t), easingFunction(from.b, to.b, t),
          easingFunction(from.a, to.a, t)};
}

inline engine::Vec3 ease([[maybe_unused]] engine::Vec3 v3, EasingFunction easingFunction, engine::Vec3 from,
                         engine::Vec3 to, float t) {
  return {easingFunction(from.x, to.x, t), easingFunction(from.y, to.y, t), easingFunction(from.z, to.z, t)};
}

inline engine::Vec2 ease([[maybe_unused]] engine::Vec2 v2, EasingFunction easingFunction, engine::Vec2 from,
                         engine::Vec2 to, float t) {
  return {easingFunction(from.x, to.x, t), easingFunction(from.y, to.y, t)};
}

}  // namespace DeziDUzadu::ExtensionMethods
