/*
 * Checks the easing curves against one table of expected samples, which also drives the tests of
 * clamping, equal ends, NaN times, lookup by number and batch evaluation. A curve takes a start,
 * an end and a time, and its value between 0 and 1 is scaled onto that range. Shapes are compared
 * within a tolerance, while ends and batch results must match exactly. A curve added to the table
 * is therefore covered by all the tests that loop over it.
 */
#include "tween/Easing.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace DeziDUzadu {
namespace {

// Position i here belongs to position i of Curve::normalised, so changing a time means working out
// that column again for the whole table.
constexpr std::array<float, 5> kSampleTimes{0, 0.2f, 0.5f, 0.8f, 1};

struct Curve {
  int number;
  const char* name;
  EasingTypes type;
  EasingFunction function;
  std::array<float, 5> normalised;  // the curve from 0 to 1 at kSampleTimes, worked out from the formulas
};

// One name supplies the label, the enumerator and the function, so these cannot drift apart within
// a row. The number is written separately, which lets a test notice a reordered enum. A row with
// too few samples still compiles, with zeros filled in at the end, and then fails at t = 1.
#define CURVE(number, name, ...) Curve{number, #name, EasingTypes::name, Easing::name, {__VA_ARGS__}}

// Rows can be checked by hand: QuadraticOut at 0.2 is 1 - 0.8 * 0.8 = 0.36. Elastic and Back
// curves leave the range 0 to 1 on purpose, so values such as 1.25 or -0.25 are right. The size
// must match the rows, because missing ones would be zero-filled entries without a function.
const std::array<Curve, 31> kCurves{{
    CURVE(0, Linear,              0, 0.2f, 0.5f, 0.8f, 1),
    CURVE(1, QuadraticIn,         0, 0.04f, 0.25f, 0.64f, 1),
    CURVE(2, QuadraticOut,        0, 0.36f, 0.75f, 0.96f, 1),
    CURVE(3, QuadraticInOut,      0, 0.08f, 0.5f, 0.92f, 1),
    CURVE(4, QuarticIn,           0, 0.0016f, 0.0625f, 0.4096f, 1),
    CURVE(5, QuarticOut,          0, 0.5904f, 0.9375f, 0.9984f, 1),
    CURVE(6, QuarticInOut,        0, 0.0128f, 0.5f, 0.9872f, 1),
    CURVE(7, QuinticIn,           0, 0.00032f, 0.03125f, 0.32768f, 1),
    CURVE(8, QuinticOut,          0, 0.67232f, 0.96875f, 0.99968f, 1),
    CURVE(9, QuinticInOut,        0, 0.00512f, 0.5f, 0.99488f, 1),
    CURVE(10, CubicIn,            0, 0.008f, 0.125f, 0.512f, 1),
    CURVE(11, CubicOut,           0, 0.488f, 0.875f, 0.992f, 1),
    CURVE(12, CubicInOut,         0, 0.032f, 0.5f, 0.968f, 1),
    CURVE(13, ExponentialIn,      0, 0.00390625f, 0.03125f, 0.25f, 1),
    CURVE(14, ExponentialOut,     0, 0.75f, 0.96875f, 0.99609375f, 1),
    CURVE(15, ExponentialInOut,   0, 0.0078125f, 0.5f, 0.9921875f, 1),
    CURVE(16, CircularIn,         0, 0.0202041029f, 0.133974596f, 0.4f, 1),
    CURVE(17, CircularOut,        0, 0.6f, 0.866025404f, 0.979795897f, 1),
    CURVE(18, CircularInOut,      0, 0.0417424305f, 0.5f, 0.958257569f, 1),
    CURVE(19, SinusoidalIn,       0, 0.0489434837f, 0.292893219f, 0.690983006f, 1),
    CURVE(20, SinusoidalOut,      0, 0.309016994f, 0.707106781f, 0.951056516f, 1),
    CURVE(21, SinusoidalInOut,    0, 0.0954915028f, 0.5f, 0.904508497f, 1),
    CURVE(22, ElasticIn,          0, 0.00390625f, 0, -0.25f, 1),
    CURVE(23, ElasticOut,         0, 1.25f, 1, 0.99609375f, 1),
    CURVE(24, ElasticInOut,       0, -0.0078125f, 0.5f, 1.0078125f, 1),
    CURVE(25, BounceIn,           0, 0.06f, 0.234375f, 0.6975f, 1),
    CURVE(26, BounceOut,          0, 0.3025f, 0.765625f, 0.94f, 1),
    CURVE(27, BounceInOut,        0, 0.11375f, 0.5f, 0.88625f, 1),
    CURVE(28, BackIn,             0, -0.04645056f, -0.0876975f, 0.29419776f, 1),
    CURVE(29, BackOut,            0, 0.70580224f, 1.0876975f, 1.04645056f, 1),
    CURVE(30, BackInOut,          0, -0.092555656f, 0.5f, 1.09255566f, 1),
}};

#undef CURVE

constexpr float kTolerance = 2e-6f;

// The second check of each sample uses a range of length 4 that falls, so the allowed error grows
// by the same factor.
TEST(Easing, EveryCurveFollowsItsShape) {
  for (const Curve& curve : kCurves) {
    for (std::size_t i = 0; i < kSampleTimes.size(); ++i) {
      float t = kSampleTimes[i];
      SCOPED_TRACE(testing::Message() << curve.name << " at t = " << t);
      EXPECT_NEAR(curve.function(0, 1, t), curve.normalised[i], kTolerance);
      // Scaled onto a falling range: from 3 down to -1.
      EXPECT_NEAR(curve.function(3, -1, t), 3 - 4 * curve.normalised[i], 4 * kTolerance);
    }
  }
}

TEST(Easing, NamedValues) {
  struct Case {
    EasingFunction function;
    float from, to, t, expected;
  };
  // The first row has a time past the end and stays at 20. The second falls: 5 + (1 - 5) * 0.25 =
  // 4. The two halves of QuadraticInOut mirror each other: 2 * 0.25 * 0.25 = 0.125 gives 1.25 of
  // 10, and 1 - 0.125 gives 8.75.
  const Case cases[] = {
      {Easing::Linear, 10, 20, 1.5f, 20},
      {Easing::QuadraticIn, 5, 1, 0.5f, 4},
      {Easing::QuadraticInOut, 0, 10, 0.25f, 1.25f},
      {Easing::QuadraticInOut, 0, 10, 0.75f, 8.75f},
      {Easing::ExponentialIn, 0, 1, 0.5f, 0.03125f},
      {Easing::ElasticOut, 0, 1, 0.25f, 1.125f},
      {Easing::ElasticIn, 0, 1, 0.75f, -0.125f},
      {Easing::BackIn, 0, 1, 0.5f, -0.0876975f},
      {Easing::BackOut, 0, 1, 0.5f, 1.0876975f},
      {Easing::BackInOut, 0, 1, 0.25f, -0.0996818f},
      {Easing::BounceOut, 0, 1, 0.5f, 0.765625f},
      {Easing::BounceIn, 0, 1, 0.5f, 0.234375f},
      {Easing::CircularOut, 0, 1, 0.5f, 0.8660254f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.from << " to " << c.to << " at t = " << c.t);
    // The tolerance is ten times wider because the ranges here are up to 10 long, which scales the
    // rounding error too.
    EXPECT_NEAR(c.function(c.from, c.to, c.t), c.expected, kTolerance * 10);
  }
}

TEST(Easing, ExponentialEndsAreExact) {
  EXPECT_EQ(Easing::ExponentialIn(0, 1, 0), 0.0f);  // not 1/1024
  EXPECT_EQ(Easing::ExponentialOut(0, 1, 1), 1.0f);
  // This time is a few float steps below 1 and already counts as the end; the bare formula would
  // stop about 1/1024 short. The start has no such margin, as the last check shows.
  EXPECT_EQ(Easing::ExponentialOut(0, 1, 1 - 5e-7f), 1.0f);
  EXPECT_EQ(Easing::ExponentialInOut(2, 6, 0), 2.0f);
  EXPECT_EQ(Easing::ExponentialInOut(2, 6, 1), 6.0f);
  // Only zero itself counts as zero: a tiny t is still on the curve's 1/1024 floor.
  EXPECT_NEAR(Easing::ExponentialIn(0, 1, 1e-30f), 1.0f / 1024, 1e-9f);
}

TEST(Easing, TimeOutsideTheDurationClampsToTheNearerEnd) {
  for (const Curve& curve : kCurves) {
    SCOPED_TRACE(curve.name);
    EXPECT_EQ(curve.function(2, 5, -3), 2.0f);
    // Compared with the curve's own value at 1 and not with 5, so the test asks only that a late
    // time acts as the end, whatever rounding the scaling brings.
    EXPECT_EQ(curve.function(2, 5, 7), curve.function(2, 5, 1));
  }
}

// With no distance between the ends, even an overshooting curve must return exactly 4, because its
// factor multiplies zero.
TEST(Easing, EqualEndsStayPut) {
  for (const Curve& curve : kCurves) {
    for (float t : kSampleTimes) EXPECT_EQ(curve.function(4, 4, t), 4.0f) << curve.name << " at t = " << t;
  }
}

// NaN fails every ordered comparison, so a clamp written the other way round could turn it into an
// ordinary end value and hide the bad time.
TEST(Easing, NanTimePropagates) {
  for (const Curve& curve : kCurves)
    EXPECT_TRUE(std::isnan(curve.function(0, 1, std::numeric_limits<float>::quiet_NaN()))) << curve.name;
}

TEST(Easing, FunctionReturnsTheSameNamedCurve) {
  for (const Curve& curve : kCurves) {
    SCOPED_TRACE(curve.name);
    // Pins the numeric values of the enum, so inserting or reordering enumerators fails here even
    // though the names still match.
    EXPECT_EQ(static_cast<int>(curve.type), curve.number);
    EXPECT_EQ(Easing::Function(static_cast<EasingTypes>(curve.number)), curve.function);
  }
  EXPECT_EQ(Easing::Function(static_cast<EasingTypes>(13)), &Easing::ExponentialIn);
}

// The batch forms run on vectors; they must still give each curve's values bit for bit, outside
// 0..1 and for NaN too.
TEST(Easing, EachBatchGivesExactlyTheValuesOfItsCurve) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Eleven times with three ranges make 33 elements, one more than a multiple of 4 or 8, so the
  // batch also has to handle a remainder after its full vectors. The times next to 0 and 1 probe
  // the special cases at the ends.
  const std::array<float, 11> times{-1, 0, 1e-7f, 0.2f, 0.25f, 0.5f, 0.7f, 1 - 1e-7f, 1, 2, nan};
  const std::array<float, 3> from{0, -3, 7.5f}, to{1, 5, -2};
  for (const Curve& curve : kCurves) {
    SCOPED_TRACE(curve.name);
    const EasingBatch batch = Easing::batch(curve.function);
    ASSERT_NE(batch, nullptr);
    std::array<float, times.size() * from.size()> starts, ends, values;
    // The range changes with each element and the time with every third: element 16 takes range 16
    // % 3 = 1, from -3 to 5, and time 16 / 3 = 5, which is 0.5. Neighbours in one vector thus have
    // different ends.
    for (std::size_t i = 0; i < values.size(); ++i) {
      starts[i] = from[i % from.size()];
      ends[i] = to[i % to.size()];
      values[i] = times[i / from.size()];
    }
    // `values` carries the times in and the results out, so afterwards the time has to be taken
    // from `times` again.
    batch(starts.data(), ends.data(), values.data(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
      const float one = curve.function(starts[i], ends[i], times[i / from.size()]);
      // NaN is unequal to itself, so it needs its own check; other results are compared without
      // tolerance.
      if (std::isnan(one)) EXPECT_TRUE(std::isnan(values[i])) << i;
      else EXPECT_EQ(values[i], one) << i;
    }
  }
  // Batches exist for known curves only. A null result tells the caller to evaluate its function
  // element by element.
  EXPECT_EQ(Easing::batch([](float, float, float) { return 0.0f; }), nullptr) << "a caller's own function";
}

TEST(Easing, FunctionRejectsNumbersOutsideTheCurves) {
  // -1 and 31 are the nearest numbers outside the valid 0 to 30; the int limits cover the far
  // ends.
  for (int number : {-1, 31, INT_MIN, INT_MAX})
    EXPECT_THROW((void)Easing::Function(static_cast<EasingTypes>(number)), std::out_of_range) << number;
}

}  // namespace
}  // namespace DeziDUzadu
