/*
 * Checks keyframe curves by hand-computed numbers: key order on insertion, evaluation between and
 * outside the keys, and tangents derived from neighbouring keys. Evaluation is cubic Hermite, so
 * the results between two keys depend on their tangents as well as their values. smoothTangents
 * rewrites the tangents of one key in place.
 */
#include "platform/anim/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace engine {
namespace {

std::vector<float> timesOf(const AnimationCurve& curve) {
  std::vector<float> times;
  for (const Keyframe& key : curve.keys()) times.push_back(key.time);
  return times;
}

Keyframe withTangents(float time, float value, float tangent) {
  Keyframe key(time, value);
  key.inTangent = key.outTangent = tangent;
  return key;
}

TEST(Keyframe, TimeAndValueOnlyAndEqualityOverAllFields) {
  Keyframe key(2, 3);
  EXPECT_EQ(key.time, 2.0f);
  EXPECT_EQ(key.value, 3.0f);
  EXPECT_EQ(key, Keyframe(2, 3));
  EXPECT_EQ(key.inTangent + key.outTangent + key.inWeight + key.outWeight, 0.0f);
  EXPECT_EQ(key.weightedMode, 0);

  // Each entry changes one field, so a field left out of the comparison fails here. A new Keyframe
  // field needs an entry of its own.
  void (*const changes[])(Keyframe&) = {
      [](Keyframe& k) { k.time = 9; },      [](Keyframe& k) { k.value = 9; },
      [](Keyframe& k) { k.inTangent = 9; }, [](Keyframe& k) { k.outTangent = 9; },
      [](Keyframe& k) { k.weightedMode = 1; }, [](Keyframe& k) { k.inWeight = 9; },
      [](Keyframe& k) { k.outWeight = 9; }};
  for (auto change : changes) {
    Keyframe other = key;
    change(other);
    EXPECT_NE(other, key);
  }
}

TEST(AnimationCurve, AddKeyKeepsTimeOrderAndReturnsTheIndex) {
  AnimationCurve curve;
  // The index returned is the key's place at that moment: time 0 goes in front of time 2 and also
  // gets 0, then time 1 lands between them at 1.
  EXPECT_EQ(curve.addKey({2, 0}), 0);
  EXPECT_EQ(curve.addKey({0, 0}), 0);
  EXPECT_EQ(curve.addKey({1, 0}), 1);
  EXPECT_EQ(curve.addKey({3, 0}), 3);
  EXPECT_EQ(curve.addKey({1, 5}), 2);  // after the key of the same time
  EXPECT_EQ(timesOf(curve), (std::vector<float>{0, 1, 1, 2, 3}));
  EXPECT_EQ(curve.keys()[2].value, 5.0f);
  EXPECT_EQ(curve.length(), 5u);
}

TEST(AnimationCurve, SetKeysReplacesAndSorts) {
  AnimationCurve curve;
  curve.addKey({7, 7});
  curve.setKeys({{3, 1}, {1, 2}, {2, 3}});
  EXPECT_EQ(timesOf(curve), (std::vector<float>{1, 2, 3}));
  EXPECT_EQ(curve.keys()[0].value, 2.0f);
}

TEST(AnimationCurve, EvaluateIsClampedOutsideTheKeys) {
  AnimationCurve curve;
  // A curve without keys evaluates to 0, and one with a single key is constant.
  EXPECT_EQ(curve.evaluate(1), 0.0f);
  curve.addKey({1, 4});
  EXPECT_EQ(curve.evaluate(-5), 4.0f);
  EXPECT_EQ(curve.evaluate(5), 4.0f);
  curve.addKey({3, 8});
  EXPECT_EQ(curve.evaluate(0), 4.0f);
  EXPECT_EQ(curve.evaluate(1), 4.0f);
  EXPECT_EQ(curve.evaluate(3), 8.0f);
  EXPECT_EQ(curve.evaluate(9), 8.0f);
  // NaN compares false with any key time, so ordering cannot place it; the first key's value is
  // the expected answer.
  EXPECT_EQ(curve.evaluate(std::numeric_limits<float>::quiet_NaN()), 4.0f);
}

TEST(AnimationCurve, EvaluateIsHermiteThroughTheTangents) {
  AnimationCurve flat;
  flat.setKeys({{0, 0}, {1, 1}});
  EXPECT_FLOAT_EQ(flat.evaluate(0.5f), 0.5f);
  // With s = 0.25 this is 0.1875 - 0.03125 = 0.15625.
  EXPECT_FLOAT_EQ(flat.evaluate(0.25f), 0.15625f);  // 3s² - 2s³

  AnimationCurve line;  // tangents matching the chord reproduce the straight line
  line.setKeys({withTangents(0, 1, 2), withTangents(2, 5, 2), withTangents(4, 9, 2)});
  for (float time : {0.3f, 1.0f, 2.5f, 3.9f}) EXPECT_NEAR(line.evaluate(time), 1 + 2 * time, 1e-5f) << time;

  AnimationCurve sloped;  // h10 = s³ - 2s² + s scaled by the span 2
  sloped.setKeys({withTangents(0, 0, 1), withTangents(2, 0, 0)});
  // Time 1 is s = 0.5, where h10 = 0.125 - 0.5 + 0.5 = 0.125; times the span 2 and the tangent 1
  // it gives 0.25.
  EXPECT_FLOAT_EQ(sloped.evaluate(1), 0.25f);
}

TEST(AnimationCurve, SmoothTangentsFollowsTheNeighboursAndFlattensWithWeight) {
  AnimationCurve curve;
  curve.setKeys({{0, 0}, {1, 5}, {3, 2}});
  struct Case {
    int index;
    float weight, tangent;
  };
  // Key 1 takes the slope between its neighbours, (2 - 0) / (3 - 0) = 2/3, not the mean of the
  // slopes 5 and -1.5 on its two sides. The weight scales it by 1 - weight and is held to 0..1, so
  // 4 acts as 1 and -2 as 0. The end keys use their one side: (5 - 0) / 1 = 5 and (2 - 5) / (3 -
  // 1) = -1.5.
  const Case cases[] = {
      {1, 0, 2.0f / 3}, {1, 0.5f, 1.0f / 3}, {1, 1, 0}, {1, 4, 0}, {1, -2, 2.0f / 3},
      {0, 0, 5},  // one-sided at the ends
      {2, 0, -1.5f},
  };
  for (const Case& c : cases) {
    // The cases share one curve, which works because the result comes from times and values and
    // not from earlier tangents.
    curve.smoothTangents(c.index, c.weight);
    const Keyframe& key = curve.keys()[c.index];
    EXPECT_FLOAT_EQ(key.inTangent, c.tangent) << c.index << " weight " << c.weight;
    EXPECT_EQ(key.inTangent, key.outTangent);
  }

  AnimationCurve lone;
  lone.addKey(withTangents(1, 1, 3));
  lone.smoothTangents(0, 0);
  // With no neighbour there is no slope, so the tangents of 3 are reset to 0.
  EXPECT_EQ(lone.keys()[0], Keyframe(1, 1));
}

TEST(AnimationCurve, SmoothingAKeyThatIsNotThereIsLoggedAndIgnored) {
  std::vector<std::string> lines;
  auto previous = setLogCapture([&](std::string_view line) { lines.emplace_back(line); });
  setLogToStderr(false);
  AnimationCurve curve;
  curve.setKeys({{0, 0}, {1, 1}});
  curve.smoothTangents(2, 0);
  curve.smoothTangents(-1, 0);
  // The capture refers to a local vector, so it is put back before any assertion that could leave
  // the test early.
  setLogCapture(previous);
  setLogToStderr(true);

  EXPECT_EQ(curve.keys(), (std::vector<Keyframe>{{0, 0}, {1, 1}}));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "AnimationCurve: cannot smooth key 2 of a curve with 2 keys");
}

}  // namespace
}  // namespace engine
