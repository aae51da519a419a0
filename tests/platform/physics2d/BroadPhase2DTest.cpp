/*
 * Checks the broad phase against a slow reference that compares rectangles two by two. Both get
 * the same random rectangles plus a few hand-made edge cases, and their pair lists must be equal.
 * The reference yields its pairs in ascending order, so only the broad phase's answer is sorted
 * first.
 */
#include "platform/physics2d/detail/BroadPhase2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace engine;

namespace {

std::vector<BroadPhase2D::Pair> bruteForce(const std::vector<Rect>& rects) {
  std::vector<BroadPhase2D::Pair> out;
  for (std::uint32_t i = 0; i < rects.size(); ++i)
    for (std::uint32_t j = i + 1; j < rects.size(); ++j) {
      const Rect &a = rects[i], &b = rects[j];
      // The comparisons are inclusive, so rectangles that merely share an edge or a corner count
      // as a pair.
      if (a.x <= b.xMax() && b.x <= a.xMax() && a.y <= b.yMax() && b.y <= a.yMax()) out.push_back({i, j});
    }
  return out;
}

TEST(BroadPhase2D, FindsExactlyTheOverlappingPairsEachOnce) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> place(-2000, 2000), size(0, 120);
  std::vector<Rect> rects;
  for (int i = 0; i < 600; ++i) rects.push_back({place(random), place(random), size(random), size(random)});
  rects.push_back({-5000, -10, 10000, 20});  // a long wall across everything
  rects.push_back({100, 100, 0, 0});         // a point
  rects.push_back({100, 100, 0, 0});         // on the same point
  rects.push_back({50, 50, 50, 50});         // touching the point with its corner
  BroadPhase2D broadPhase;
  for (int round = 0; round < 2; ++round) {  // the second call reuses the buffers
    std::vector<BroadPhase2D::Pair> found = broadPhase.overlappingPairs(rects);
    std::sort(found.begin(), found.end());
    // Equal lists also rule out duplicates: a pair reported twice would make the found list
    // longer.
    EXPECT_EQ(found, bruteForce(rects));
  }
  EXPECT_TRUE(broadPhase.overlappingPairs({{0, 0, 1, 1}}).empty());
}

}  // namespace
