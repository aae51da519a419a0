#include "tween/ExtensionMethods.h"

#include <gtest/gtest.h>

namespace DeziDUzadu {
namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

TEST(ExtensionMethods, DifferenceIsTheSignedChangeAndIgnoresItsFirstArgument) {
  EXPECT_EQ(ExtensionMethods::Difference(99, 5, 2), -3.0f);
  EXPECT_EQ(ExtensionMethods::Difference(99, 2, 5), 3.0f);
  EXPECT_EQ(ExtensionMethods::Difference(-7, 2, 5), 3.0f);
  EXPECT_EQ(ExtensionMethods::Difference(0, 4, 4), 0.0f);
}

// Encodes its three arguments in one number, so every component shows which values reached it.
float tagged(float from, float to, float t) { return from * 100 + to * 10 + t; }

TEST(ExtensionMethods, EaseAppliesTheCurveToEachComponentWithTheSameTime) {
  // Red becomes 1 * 100 + 5 * 10 + 0.5 = 150.5. White, the first argument, leaves no trace in the
  // result.
  EXPECT_EQ(ExtensionMethods::ease(Color::white(), tagged, Color(1, 2, 3, 4), Color(5, 6, 7, 8), 0.5f),
            Color(150.5f, 260.5f, 370.5f, 480.5f));
  EXPECT_EQ(ExtensionMethods::ease(Vec3(9, 9, 9), tagged, Vec3(1, 2, 3), Vec3(4, 5, 6), 0.25f),
            Vec3(140.25f, 250.25f, 360.25f));
  EXPECT_EQ(ExtensionMethods::ease(Vec2(9, 9), tagged, Vec2(1, 2), Vec2(3, 4), 0.75f), Vec2(130.75f, 240.75f));
}

TEST(ExtensionMethods, EaseWithACurveOfTheEngine) {
  // The curve gives 0.25 at the midpoint: x is 0 + 4 * 0.25 = 1 and y is 10 - 8 * 0.25 = 8.
  EXPECT_EQ(ExtensionMethods::ease(Vec2(), Easing::QuadraticIn, Vec2(0, 10), Vec2(4, 2), 0.5f), Vec2(1, 8));
}

}  // namespace
}  // namespace DeziDUzadu
