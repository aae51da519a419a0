/*
 * Checks the tools that sample easing functions into keys, smooth the tangents of a curve and thin
 * out keys by the Douglas-Peucker method. Two helpers build key lists from time and value pairs
 * and run the reduction on a plain list, so expected results can be written as literals. The
 * reduction tests move from simple tolerances to ties, repeated keys and rounding trouble.
 */
#include "tween/CurveTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace DeziDUzadu {
namespace {

using engine::AnimationCurve;
using engine::Keyframe;
using namespace ExtensionMethods;

// Sets only time and value; the other fields keep what the Keyframe constructor gives them.
KeyframeList pointsAt(std::initializer_list<std::pair<float, float>> points) {
  KeyframeList keys;
  for (auto [time, value] : points) keys.emplace_back(time, value);
  return keys;
}

// The reduction works on shared lists, so the keys are moved into one and the result is copied
// out. The result is dereferenced unchecked, which is why null input has a test that calls the
// reduction directly.
KeyframeList reduced(KeyframeList keys, double tolerance) {
  return *DouglasPeuckerReduction(std::make_shared<KeyframeList>(std::move(keys)), tolerance);
}

TEST(CurveTools, GraphSamplesTheCurveIntoANewCurve) {
  AnimationCurve ignored;
  // This key must not turn up in the result, which shows that the curve passed in contributes
  // nothing.
  ignored.addKey({42, 42});
  AnimationCurve curve = graph(ignored, Easing::QuadraticIn, 4, 0, 1);
  const float times[] = {0, 0.25f, 0.5f, 0.75f, 1};
  const float values[] = {0, 0.0625f, 0.25f, 0.5625f, 1};
  // Each key is smoothed as it is added, while it is still the last one: flat first, then the slope back.
  const float tangents[] = {0, 0.25f, 0.75f, 1.25f, 1.75f};
  ASSERT_EQ(curve.length(), 5u);
  for (int i = 0; i < 5; ++i) {
    const Keyframe& key = curve.keys()[i];
    EXPECT_FLOAT_EQ(key.time, times[i]);
    EXPECT_FLOAT_EQ(key.value, values[i]);
    // The last key, for example, gets (1 - 0.5625) / 0.25 = 1.75.
    EXPECT_FLOAT_EQ(key.inTangent, tangents[i]);
    EXPECT_EQ(key.inTangent, key.outTangent);
  }
  // The final argument stretches the time axis, so the keys now run from 0 to 2.
  AnimationCurve doubled = graph(ignored, Easing::QuadraticIn, 4, 0, 1, 2);
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(doubled.keys()[i].time, 2 * times[i]);
}

TEST(CurveTools, GraphWithoutStepsIsEmptyOrNan) {
  EXPECT_EQ(graph({}, Easing::Linear, -1, 0, 1).length(), 0u);
  // Zero steps still make one key, but it has no usable position.
  AnimationCurve single = graph({}, Easing::Linear, 0, 0, 1);
  ASSERT_EQ(single.length(), 1u);
  EXPECT_TRUE(std::isnan(single.keys()[0].time));
  EXPECT_TRUE(std::isnan(single.keys()[0].value));
}

TEST(CurveTools, SmoothAllTangentsSmoothsEveryKeyAndReturnsTheCurve) {
  AnimationCurve curve;
  curve.setKeys(pointsAt({{0, 0}, {1, 5}, {3, 2}}));
  AnimationCurve& result = smoothAllTangents(curve, 0.5f);
  EXPECT_EQ(&result, &curve);
  // The end keys get half the slope to their only neighbour: 5 * 0.5 and -1.5 * 0.5. The middle
  // key gets half the slope between its two neighbours: (2 - 0) / (3 - 0) * 0.5 = 1/3.
  const float tangents[] = {2.5f, 1.0f / 3, -0.75f};
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(curve.keys()[i].inTangent, tangents[i]);
    EXPECT_FLOAT_EQ(curve.keys()[i].outTangent, tangents[i]);
  }
}

TEST(CurveTools, EasedKeysSampleTheCurveOverLengthAndOffset) {
  KeyframeList keys = easedKeys(Easing::QuadraticIn, 10, 0, 1, 0, 2, 3);
  // Ten steps make eleven keys because both ends are included.
  ASSERT_EQ(keys.size(), 11u);
  for (int i = 0; i <= 10; ++i) {
    float t = i / 10.0f;
    // The last two arguments are length 2 and offset 3, so t = 0.5 lands at time 4.
    EXPECT_FLOAT_EQ(keys[i].time, 3 + 2 * t);
    EXPECT_FLOAT_EQ(keys[i].value, t * t);
    EXPECT_EQ(keys[i].inTangent, 0.0f);
  }
  EXPECT_TRUE(easedKeys(Easing::Linear, -1, 0, 1).empty());
  // One key more than the steps is made, so -1 still means an empty list while -2 would ask for a
  // negative count.
  EXPECT_THROW(easedKeys(Easing::Linear, -2, 0, 1), std::invalid_argument);
}

TEST(CurveTools, EasedKeysReduceAtANonZeroTolerance) {
  EXPECT_EQ(easedKeys(Easing::Linear, 10, 0, 1, 0.01f), pointsAt({{0, 0}, {1, 1}}));
  KeyframeList curved = easedKeys(Easing::QuadraticIn, 10, 0, 1, 0.01f);
  EXPECT_GT(curved.size(), 2u);
  EXPECT_LT(curved.size(), 11u);
}

TEST(CurveTools, ReduceKeyframesLeavesTheCurveAloneAtNegativeOrZeroTolerance) {
  AnimationCurve curve;
  curve.setKeys(easedKeys(Easing::Linear, 10, 0, 1));
  for (double tolerance : {-1.0, 0.0, 1e-45}) {  // 1e-45 is a denormal: about zero
    reduceKeyframes(curve, tolerance);
    EXPECT_EQ(curve.length(), 11u) << tolerance;
  }
  reduceKeyframes(curve, 0.01);
  EXPECT_EQ(curve.keys(), pointsAt({{0, 0}, {1, 1}}));
}

TEST(CurveTools, ReductionKeepsKeysFartherThanTheTolerance) {
  // The middle key lies exactly 1 from the line between the ends.
  const KeyframeList peak = pointsAt({{0, 0}, {1, 1}, {2, 0}});
  EXPECT_EQ(reduced(peak, 0.5), peak);
  EXPECT_EQ(reduced(peak, 2), pointsAt({{0, 0}, {2, 0}}));
  EXPECT_EQ(reduced(peak, 1), pointsAt({{0, 0}, {2, 0}}));  // must lie strictly beyond
}

TEST(CurveTools, ReductionTakesTheLowerIndexOfEqualDistances) {
  // Both middle keys lie 1 from the ends' line; taking key 1 first leaves key 2 only 0.447 from its segment.
  EXPECT_EQ(reduced(pointsAt({{0, 0}, {1, 1}, {2, 1}, {3, 0}}), 0.5), pointsAt({{0, 0}, {1, 1}, {3, 0}}));
}

TEST(CurveTools, ReductionCarriesEveryFieldInOriginalOrder) {
  // Keys 1 and 3 both lie 3 from the ends' line, so key 1 is taken first. Key 3 is then 2.83 from
  // the line between keys 1 and 4, farther than key 2 at 1.41. Key 2 lies exactly on the line from
  // key 1 to key 3 and is dropped.
  KeyframeList keys = pointsAt({{0, 0}, {1, 3}, {2, 0}, {3, -3}, {4, 0}});
  for (std::size_t i = 0; i < keys.size(); ++i) {
    keys[i].inTangent = static_cast<float>(i);
    keys[i].weightedMode = static_cast<int>(i);
    keys[i].outWeight = 0.5f;
  }
  EXPECT_EQ(reduced(keys, 0.5), (KeyframeList{keys[0], keys[1], keys[3], keys[4]}));
}

TEST(CurveTools, ReductionOfNullAndShortListsReturnsThemSelves) {
  EXPECT_EQ(DouglasPeuckerReduction(nullptr, 1), nullptr);
  for (std::size_t count : {0u, 1u, 2u}) {
    auto points = std::make_shared<KeyframeList>(count, Keyframe(1, 2));
    // This compares pointers, so the very same list must come back and not an equal copy.
    EXPECT_EQ(DouglasPeuckerReduction(points, 0.1), points) << count;
  }
}

TEST(CurveTools, ReductionLeavesTrailingCopiesOfTheFirstKeyOutOfTheSearch) {
  // Key 2 is never an end of a segment, so only key 1 is found; the last index stays regardless.
  EXPECT_EQ(reduced(pointsAt({{0, 0}, {1, 1}, {2, 0}, {0, 0}}), 0.5), pointsAt({{0, 0}, {1, 1}, {0, 0}}));
}

TEST(CurveTools, ReductionMovesOnPastAKeyThatRoundingPutsOffItsOwnLine) {
  // Key 1 is kept (0.18 from the ends' line); in single precision it then measures 4.2 from the line
  // through itself and key 2, which must not make it the next split again.
  const KeyframeList keys = pointsAt({{0, 0}, {1839.25f, 1708.5f}, {1839.375f, 1708.375f}});
  // Confirms the premise: without this rounding error the test would pass without reaching the
  // case it is about.
  ASSERT_GT(PerpendicularDistance(keys[1], keys[2], keys[1]), 0.1f);
  EXPECT_EQ(reduced(keys, 0.1), keys);
}

TEST(CurveTools, ReductionOfKeysAllEqualToTheFirstGivesTheFirstAndTheLast) {
  KeyframeList same(5, Keyframe(1, 1));
  EXPECT_EQ(reduced(same, 0.1), KeyframeList(2, Keyframe(1, 1)));
}

TEST(CurveTools, PerpendicularDistanceIsFromTheWholeLine) {
  EXPECT_FLOAT_EQ(PerpendicularDistance({0, 0}, {2, 0}, {1, 1}), 1);
  EXPECT_FLOAT_EQ(PerpendicularDistance({0, 0}, {2, 0}, {5, -1}), 1);  // beyond the segment
  EXPECT_FLOAT_EQ(PerpendicularDistance({0, 0}, {3, 4}, {4, -3}), 5);
  // Equal ends give a line of zero length, so the division is by zero. A point on the same spot
  // makes it 0 / 0, hence NaN.
  EXPECT_FALSE(std::isfinite(PerpendicularDistance({1, 1}, {1, 1}, {2, 3})));  // no line to measure from
  EXPECT_TRUE(std::isnan(PerpendicularDistance({1, 1}, {1, 1}, {1, 1})));
}

}  // namespace
}  // namespace DeziDUzadu
