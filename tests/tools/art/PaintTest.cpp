/*
 * Samples a linear and a radial gradient at points whose colours can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "tools/art/Paint.h"

using namespace art;

namespace {

TEST(Paint, GradientsInterpolateBetweenStopsAndClampBeyondThem) {
  Paint ramp = linear({0, 0}, {0, 10}, {{0, Color{0, 0, 0, 1}}, {0.5f, Color{1, 0, 0, 1}}, {1, Color{1, 1, 1, 1}}});
  const std::pair<float, Color> samples[] = {
      {-5, {0, 0, 0, 1}}, {2.5f, {0.5f, 0, 0, 1}}, {5, {1, 0, 0, 1}}, {7.5f, {1, 0.5f, 0.5f, 1}}, {20, {1, 1, 1, 1}}};
  for (const auto& [y, expected] : samples) {
    // The ramp runs along y, so an x of 123 must not matter.
    Color c = ramp({123, y});
    EXPECT_NEAR(c.r, expected.r, 1e-5f) << y;
    EXPECT_NEAR(c.g, expected.g, 1e-5f) << y;
    EXPECT_NEAR(c.b, expected.b, 1e-5f) << y;
  }
  Paint glow = radial({0, 0}, 10, Color{1, 1, 1, 1}, Color{1, 1, 1, 0});
  // {6, 8} lies 10 from the centre, the full radius; {3, 4} lies 5, halfway.
  EXPECT_NEAR(glow({6, 8}).a, 0, 1e-5f);
  EXPECT_NEAR(glow({3, 4}).a, 0.5f, 1e-5f);
}

}  // namespace
