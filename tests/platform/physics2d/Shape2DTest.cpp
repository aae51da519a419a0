/*
 * Checks the swept overlap and swept bounds of boxes and circles against cases worked out by hand.
 * Every case runs in both argument orders, so the answer must not depend on which shape comes
 * first.
 */
#include "platform/physics2d/Shape2D.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

Shape2D box(Vec2 center, Vec2 half) { return {Shape2D::Kind::Box, center, half, 0}; }
Shape2D circle(Vec2 center, float radius) { return {Shape2D::Kind::Circle, center, {}, radius}; }

// A shape's centre is where it ends the step, and its start is the centre minus the motion: the
// box at y 200 with motion 400 began at -200 and crossed the wall at 0.
struct SweepCase {
  const char* what;
  Shape2D a;
  Vec2 motionA;
  Shape2D b;
  Vec2 motionB;
  bool touches;
};

TEST(Shape2D, SweptOverlapFollowsBothPathsThroughTheStep) {
  // Touching counts: half sizes of 10 and 10 reach exactly 20, so a distance of 20 meets and 21
  // does not. Near the box corner (10, 10), a circle centred at 17.5 on both axes is about 10.6
  // away, beyond its radius of 10, while at 16.5 it is about 9.2 away.
  const SweepCase cases[] = {
      {"boxes overlapping at rest", box({0, 0}, {10, 10}), {}, box({15, 0}, {10, 10}), {}, true},
      {"boxes touching edges", box({0, 0}, {10, 10}), {}, box({20, 0}, {10, 10}), {}, true},
      {"boxes apart at rest", box({0, 0}, {10, 10}), {}, box({21, 0}, {10, 10}), {}, false},
      {"box passed through a thin wall", box({0, 0}, {500, 20}), {}, box({0, 200}, {10, 10}), {0, 400}, true},
      {"box stopped short of the wall", box({0, 0}, {500, 20}), {}, box({0, -40}, {10, 10}), {0, 400}, false},
      {"both moved, crossing mid-step", box({100, 0}, {5, 5}), {200, 0}, box({-100, 0}, {5, 5}), {-200, 0}, true},
      {"both moved the same way, never met", box({100, 0}, {5, 5}), {50, 0}, box({0, 0}, {5, 5}), {50, 0}, false},
      {"circles overlapping", circle({0, 0}, 10), {}, circle({0, 19}, 10), {}, true},
      {"circles apart", circle({0, 0}, 10), {}, circle({0, 21}, 10), {}, false},
      {"circle passed through a circle", circle({0, 0}, 10), {}, circle({0, 300}, 5), {0, 600}, true},
      {"circle passed beside a circle", circle({0, 0}, 10), {}, circle({16, 300}, 5), {0, 600}, false},
      {"circle passed through a thin box", box({0, 0}, {500, 20}), {}, circle({0, 300}, 10), {0, 400}, true},
      {"circle at a box's side", circle({19, 0}, 10), {}, box({0, 0}, {10, 10}), {}, true},
      // Near a corner the reach is the radius, not the box's corner square.
      {"circle near a corner, out of reach", circle({17.5f, 17.5f}, 10), {}, box({0, 0}, {10, 10}), {}, false},
      {"circle near a corner, within reach", circle({16.5f, 16.5f}, 10), {}, box({0, 0}, {10, 10}), {}, true},
      {"circle swept along a box's top", circle({-50, 58}, 10), {-100, 0}, box({0, 0}, {50, 50}), {}, true},
      // Swept diagonally past the corner (50, 50) at distances 6 and 4 from it.
      {"circle swept past a corner, out of reach", circle({20, 88.485f}, 5), {-70, 70}, box({0, 0}, {50, 50}), {}, false},
      {"circle swept past a corner, within reach", circle({20, 85.657f}, 5), {-70, 70}, box({0, 0}, {50, 50}), {}, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sweptOverlap(c.a, c.motionA, c.b, c.motionB), c.touches) << c.what;
    EXPECT_EQ(sweptOverlap(c.b, c.motionB, c.a, c.motionA), c.touches) << c.what << " (swapped)";
  }
}

TEST(Shape2D, SweptBoundsCoverTheStartAndTheEnd) {
  // The box ends at (100, 50) and began at (60, 70). With halves of 10 and 5 it covers x from 50
  // to 110 and y from 45 to 75, hence a size of 60 by 30.
  Rect r = box({100, 50}, {10, 5}).sweptBounds({40, -20});
  EXPECT_EQ(r, (Rect{50, 45, 60, 30}));
  Rect c = circle({0, 0}, 3).sweptBounds({0, 0});
  EXPECT_EQ(c, (Rect{-3, -3, 6, 6}));
}

}  // namespace
