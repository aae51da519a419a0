// Sampling easing curves into animation-curve keyframes, and thinning keyframes out with the
// Douglas-Peucker line simplification (a keyframe is the point (time, value)).
#pragma once

#include <memory>
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "tween/Easing.h"

namespace DeziDUzadu {

using KeyframeList = std::vector<engine::Keyframe>;

namespace ExtensionMethods {

// A new curve of steps + 1 keys sampled at t = index / steps over [0, length], each key's tangents
// smoothed (weight 0) as it is added; empty when steps is negative. `graph` itself is not read.
engine::AnimationCurve graph(const engine::AnimationCurve& graph, EasingFunction easingFunction, int steps,
                             float from, float to, float length = 1);

// Smooths the tangents of every key with `weigth`; returns `graph`.
engine::AnimationCurve& smoothAllTangents(engine::AnimationCurve& graph, float weigth);

// steps + 1 keys at times (i / steps) * length + offset, reduced at `tolerance` unless it is about 0.
// Throws std::invalid_argument when steps is below -1 (-1 gives no keys).
KeyframeList easedKeys(EasingFunction easingFunction, int steps, float from, float to, float tolerance = 0,
                       float length = 1, float offset = 0);

// Replaces the curve's keys by their reduction; a negative or about-zero tolerance leaves it unchanged.
void reduceKeyframes(engine::AnimationCurve& graph, double tolerance);

// The keys that lie farther than `Tolerance` from the line of the segment that holds them, plus the
// first and the last key, in their original order, as a new list. A null list gives null, and a list
// of fewer than 3 keys is returned itself (the same pointer). When every key equals the first, the
// result is the first and the last key.
std::shared_ptr<KeyframeList> DouglasPeuckerReduction(std::shared_ptr<KeyframeList> Points, double Tolerance);

// Distance of `Point` from the infinite line through `Point1` and `Point2`; infinite or NaN when
// those two coincide.
float PerpendicularDistance(const engine::Keyframe& Point1, const engine::Keyframe& Point2,
                            const engine::Keyframe& Point);

}  // namespace ExtensionMethods
}  // namespace DeziDUzadu
