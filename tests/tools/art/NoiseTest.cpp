/*
 * Checks that equal seeds repeat the same numbers within a half-open range, and that fractal noise
 * stays between 0 and 1.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tools/art/Noise.h"

using namespace art;

namespace {

TEST(Noise, SameSeedSameNumbersAllInRange) {
  Random a(7), b(7), other(8);
  bool differs = false;
  for (int i = 0; i < 1000; ++i) {
    float x = a.range(-2, 3);
    EXPECT_EQ(x, b.range(-2, 3));
    EXPECT_GE(x, -2);
    EXPECT_LT(x, 3);
    differs |= x != other.range(-2, 3);
  }
  EXPECT_TRUE(differs);
}

TEST(Noise, FractalNoiseIsSmoothAndBounded) {
  for (float y = -5; y < 5; y += 0.37f)
    for (float x = -5; x < 5; x += 0.41f) {
      float n = fractalNoise({x, y}, 4);
      EXPECT_GE(n, 0);
      EXPECT_LE(n, 1);
      // A step of 0.01 may move the value by less than 0.1, which rules out jumps.
      EXPECT_LT(std::fabs(fractalNoise({x + 0.01f, y}, 4) - n), 0.1f);
    }
}

}  // namespace
