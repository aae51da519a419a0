/*
 * Checks how a draw list gathers triangles into commands, and how the flat transform used for
 * drawing composes. Triangles go in through one helper, and the tests then read back commands,
 * indices and the current clip. Clips form a stack, so the order of pushes, triangles and pops
 * decides which command a triangle lands in.
 */
#include "platform/render/DrawList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/detail/Affine2.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

// Uses the index returned for the first vertex and relies on the next two following it directly.
// The corners themselves do not matter to these tests.
void addTriangleWith(DrawList& list, TextureId texture) {
  std::uint32_t a = list.addVertex({0, 0}, {}, Color::white());
  list.addVertex({1, 0}, {}, Color::white());
  list.addVertex({0, 1}, {}, Color::white());
  list.addTriangle(texture, a, a + 1, a + 2);
}

// Six triangles become four commands of 6, 3, 6 and 3 indices, so the third starts at 6 + 3 = 9.
// The last triangle has the same texture and clip as the second command but does not join it,
// since another command lies between.
TEST(DrawList, MergesTrianglesUntilTextureOrClipChanges) {
  DrawList list;
  addTriangleWith(list, 1);
  addTriangleWith(list, 1);
  addTriangleWith(list, 2);
  list.pushClip({0, 0, 10, 10});
  addTriangleWith(list, 2);
  addTriangleWith(list, 2);
  list.popClip();
  addTriangleWith(list, 2);

  const auto& c = list.commands();
  ASSERT_EQ(c.size(), 4u);
  EXPECT_EQ(c[0].texture, 1u);
  EXPECT_EQ(c[0].indexCount, 6u);
  EXPECT_EQ(c[1].texture, 2u);
  EXPECT_FALSE(c[1].clip.has_value());
  EXPECT_EQ(c[2].clip, Rect(0, 0, 10, 10));
  EXPECT_EQ(c[2].firstIndex, 9u);
  EXPECT_EQ(c[2].indexCount, 6u);
  EXPECT_FALSE(c[3].clip.has_value());
  EXPECT_EQ(list.indices().size(), 18u);
  EXPECT_EQ(list.indices()[17], 17u);
}

// The overlap runs from 40 to 100 in x and from 20 to 50 in y, hence a size of 60 × 30. A pop
// brings back the outer clip.
TEST(DrawList, ClipsNestByIntersection) {
  DrawList list;
  list.pushClip({0, 0, 100, 50});
  list.pushClip({40, 20, 100, 100});
  EXPECT_EQ(list.currentClip(), Rect(40, 20, 60, 30));
  list.popClip();
  EXPECT_EQ(list.currentClip(), Rect(0, 0, 100, 50));
  list.popClip();
  EXPECT_FALSE(list.currentClip().has_value());
}

// The two clips do not meet, so nothing could show and neither a command nor an index is stored.
TEST(DrawList, DropsTrianglesUnderAnEmptyClip) {
  DrawList list;
  list.pushClip({0, 0, 10, 10});
  list.pushClip({20, 20, 10, 10});
  addTriangleWith(list, 0);
  EXPECT_TRUE(list.commands().empty());
  EXPECT_TRUE(list.indices().empty());
}

TEST(DrawList, UnmatchedPopLogsAndChangesNothing) {
  testing_support::LogCapture log;
  DrawList list;
  list.popClip();
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("popClip"), std::string::npos);
  EXPECT_FALSE(list.currentClip().has_value());
}

// Equal data pointers after refilling show that the buffers were reused. Alternating textures
// prevent merging, so the command buffer grows to 100 entries too.
TEST(DrawList, ClearKeepsMemoryForTheNextFrame) {
  DrawList list;
  for (int i = 0; i < 100; ++i) addTriangleWith(list, i % 2);
  const Vertex* vertices = list.vertices().data();
  const std::uint32_t* indices = list.indices().data();
  const DrawCommand* commands = list.commands().data();
  list.clear();
  EXPECT_TRUE(list.vertices().empty());
  for (int i = 0; i < 100; ++i) addTriangleWith(list, i % 2);
  EXPECT_EQ(list.vertices().data(), vertices);
  EXPECT_EQ(list.indices().data(), indices);
  EXPECT_EQ(list.commands().data(), commands);
}

// The rightmost factor applies first: (1, 0) is scaled to (2, 0), turned to (0, 2) and moved to
// (10, 2).
TEST(Affine2, ComposesInnerFirst) {
  Affine2 placed = Affine2::translation({10, 0}) * Affine2::rotation(90) * Affine2::scaling({2, 2});
  Vec2 p = placed.transformPoint({1, 0});
  EXPECT_NEAR(p.x, 10, 1e-5);
  EXPECT_NEAR(p.y, 2, 1e-5);
  EXPECT_TRUE(Affine2::translation({3, 4}).isTranslation());
  EXPECT_FALSE(placed.isTranslation());
}

// The reference is the full matrix applied at z = 0; its depth translation of 7 must not disturb x
// and y.
TEST(Affine2, TakesTheFlatPartOfAMat4) {
  Mat4 m = Mat4::trs({5, 6, 7}, Quat::axisAngle({0, 0, 1}, 90), {2, 3, 1});
  Vec2 p = Affine2::fromMat4(m).transformPoint({1, 1});
  Vec3 expected = m.transformPoint({1, 1, 0});
  EXPECT_NEAR(p.x, expected.x, 1e-5);
  EXPECT_NEAR(p.y, expected.y, 1e-5);
}

}  // namespace
}  // namespace engine
