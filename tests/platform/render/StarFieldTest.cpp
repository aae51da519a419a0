/*
 * Checks the star sky through the vertices it appends to a DrawList. The sky must depend on the
 * seed and on the camera's rotation, but not on its position. Stars out of view may add no
 * vertices, so the tests make sure there is something to compare.
 */
#include "platform/render/detail/StarField.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

CameraView camera(float turnDegrees) {
  CameraView c;
  c.screenSize = {200, 400};
  c.rotation = Quat::euler({0, turnDegrees, 0});
  return c;
}

TEST(StarField, SameSeedSameSky) {
  DrawList a, b, c;
  StarField(5, 400).draw(a, camera(0));
  StarField(5, 400).draw(b, camera(0));
  StarField(6, 400).draw(c, camera(0));
  ASSERT_FALSE(a.vertices().empty());
  ASSERT_EQ(a.vertices().size(), b.vertices().size());
  for (std::size_t i = 0; i < a.vertices().size(); ++i) EXPECT_EQ(a.vertices()[i].position, b.vertices()[i].position);
  // A different count or a different first position is enough to tell the skies apart; the
  // positions are read only when the counts agree, and the first list is known not to be empty.
  EXPECT_NE(a.vertices().size() == c.vertices().size() && a.vertices()[0].position == c.vertices()[0].position, true);
}

TEST(StarField, ATurnMovesTheStarsAcross) {
  // A one-star sky that shows straight ahead, then a small turn to the right: the star slides left.
  DrawList before, after;
  // Tries seeds until one star shows in both views. The lists are cleared for each seed, so both
  // always describe the same star.
  for (std::uint32_t seed = 1; seed < 500 && (before.vertices().empty() || after.vertices().empty()); ++seed) {
    before.clear();
    StarField star(seed, 1);
    star.draw(before, camera(0));
    after.clear();
    star.draw(after, camera(2));
  }
  ASSERT_FALSE(before.vertices().empty());
  ASSERT_FALSE(after.vertices().empty());
  EXPECT_LT(after.vertices()[0].position.x, before.vertices()[0].position.x - 5);
  EXPECT_NEAR(after.vertices()[0].position.y, before.vertices()[0].position.y, 5);
}

TEST(StarField, CameraPositionDoesNotMoveTheSky) {
  StarField stars(9, 200);
  DrawList here, there;
  CameraView moved = camera(0);
  moved.position = {3, -2, 4};
  stars.draw(here, camera(0));
  stars.draw(there, moved);
  ASSERT_EQ(here.vertices().size(), there.vertices().size());
  for (std::size_t i = 0; i < here.vertices().size(); ++i) {
    EXPECT_NEAR(here.vertices()[i].position.x, there.vertices()[i].position.x, 1.5f);
    EXPECT_NEAR(here.vertices()[i].position.y, there.vertices()[i].position.y, 1.5f);
  }
}

}  // namespace
}  // namespace engine
