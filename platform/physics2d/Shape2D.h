// A collider's shape in world space for one physics step, and the swept overlap test between two
// shapes that each moved in a straight line during the step.
#pragma once

#include "platform/core/Math.h"

namespace engine {

struct Shape2D {
  enum class Kind { Box, Circle };
  Kind kind = Kind::Box;
  Vec2 center;
  Vec2 halfExtents;  // boxes
  float radius = 0;  // circles

  // Bounds covering the shape at `center` and at `center - motion` (where it was before the step).
  Rect sweptBounds(Vec2 motion) const;
};

// Whether the shapes overlap at the end of the step, or touched at some moment during it while
// `a` moved by `motionA` and `b` by `motionB` (both ending at their current centres). Touching
// edges count as overlapping.
bool sweptOverlap(const Shape2D& a, Vec2 motionA, const Shape2D& b, Vec2 motionB);

}  // namespace engine
