/*
 * Checks shapes as signed distance functions, negative inside and positive outside, through a
 * table of single points. A grid scan then compares the sign of the distance with the bounds each
 * shape carries, and a last test fixes where regular points begin.
 */
#include <gtest/gtest.h>

#include <string>

#include "tools/art/Shape.h"

using namespace art;

namespace {

// One row of the table: the shape evaluated at the point should give the expected distance, and
// the text names the row when it fails.
struct DistanceCase {
  std::string what;
  Shape shape;
  Vec2 point;
  float expected;
};

TEST(Shape, DistancesAreSignedAndInPixels) {
  // Worked rows: the rounded corner has its arc centre at {6, 6}, so {10, 10} is 4 * sqrt(2) - 4 =
  // 1.66 outside. The ring is 4 wide around radius 10, so its centre is 10 - 2 = 8 from the inner
  // edge. The arc's nearest end is {0, 10}, which is 14.14 from {-10, 0}, less half its width of
  // 2.
  const DistanceCase cases[] = {
      {"circle centre", circle({10, 10}, 5), {10, 10}, -5},
      {"circle outside", circle({10, 10}, 5), {10, 22}, 7},
      {"box side", roundedBox({0, 0}, {10, 4}, 0), {0, 7}, 3},
      {"rounded corner", roundedBox({0, 0}, {10, 10}, 4), {10, 10}, 5.6568542f - 4},
      {"capsule middle", capsule({0, 0}, {20, 0}, 3), {10, 1}, -2},
      {"capsule end", capsule({0, 0}, {20, 0}, 3), {24, 0}, 1},
      {"square inside", polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), {5, 3}, -3},
      {"square outside", polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), {13, 14}, 5},
      {"ring middle", ring({0, 0}, 10, 4), {10, 0}, -2},
      {"ring hole", ring({0, 0}, 10, 4), {0, 0}, 8},
      {"arc inside its sweep", arc({0, 0}, 10, 2, 0, 90), {0, 10}, -1},
      {"arc past its end cap", arc({0, 0}, 10, 2, 0, 90), {-10, 0}, 14.142136f - 1},
      {"triangle side kept by rounding", roundedTriangle({0, 0}, {20, 0}, {10, 17.320508f}, 3), {10, 0}, 0},
      {"triangle corner rounded off", roundedTriangle({0, 0}, {20, 0}, {10, 17.320508f}, 3), {0.2f, 0.1f}, 2.8f},
      {"heart tip", heart({50, 50}, 40), {50, 49}, -0.5f},
      {"united", unite(circle({0, 0}, 2), circle({10, 0}, 2)), {10, 0}, -2},
      {"subtracted", subtract(circle({0, 0}, 10), circle({0, 0}, 4)), {0, 0}, 4},
      {"intersected", intersect(circle({0, 0}, 10), circle({12, 0}, 10)), {6, 0}, -4},
      {"grown", grown(circle({0, 0}, 5), 2), {9, 0}, 2},
      {"outlined", outline(circle({0, 0}, 5), 2), {0, 0}, 4},
      {"translated", translated(circle({0, 0}, 5), {10, 0}), {10, 0}, -5},
      {"rotated", rotated(roundedBox({10, 0}, {2, 1}, 0), {0, 0}, 90), {0, 10}, -1},
  };
  for (const DistanceCase& c : cases) EXPECT_NEAR(c.shape(c.point), c.expected, 0.25f) << c.what;
}

// Painters skip everything outside a shape's bounds, so no inside point may lie beyond them.
TEST(Shape, BoundsHoldEveryInsidePoint) {
  const std::pair<std::string, Shape> shapes[] = {
      {"ellipse", ellipse({30, 40}, {20, 8})},
      {"star", star({40, 40}, 5, 30, 12, 10)},
      {"heart", heart({40, 70}, 50)},
      {"arc", arc({40, 40}, 25, 6, 200, 120)},
      {"smooth union", smoothUnite(circle({20, 40}, 12), circle({50, 40}, 12), 20)},
      {"rotated box", rotated(roundedBox({40, 40}, {30, 5}, 2), {40, 40}, 33)},
      {"outlined polygon", outline(polygon({{10, 10}, {70, 20}, {30, 60}}), 6)},
  };
  for (const auto& [what, shape] : shapes)
    for (float y = 0; y < 80; y += 0.5f)
      for (float x = 0; x < 80; x += 0.5f)
        if (shape({x, y}) < 0) {
          // The assertion leaves the test at the first stray point instead of reporting thousands
          // of them.
          ASSERT_TRUE(shape.bounds.contains({x, y})) << what << " at " << x << ", " << y;
        }
}

// Y grows downwards, so straight up is negative y. The second of four points at {10, 0} shows that
// they run clockwise on screen.
TEST(Shape, RegularPointsStartStraightUp) {
  auto points = regularPoints({0, 0}, 10, 4);
  ASSERT_EQ(points.size(), 4u);
  EXPECT_NEAR(points[0].x, 0, 1e-4f);
  EXPECT_NEAR(points[0].y, -10, 1e-4f);
  EXPECT_NEAR(points[1].x, 10, 1e-4f);
}

}  // namespace
