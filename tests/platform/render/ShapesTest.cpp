/*
 * Checks the geometry that the shape functions append to a DrawList by reading its vertices and
 * indices, with no backend involved. Quads are judged by vertex 0 and vertex 2, their minimum and
 * maximum corners, with y growing upwards. Partial fills carry extra vertices after the solid
 * part, which fade the cut edges out, so the tests work out where the solid part ends before they
 * look at those.
 */
#include "platform/render/detail/Shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"

namespace engine {
namespace {

// A sprite showing the middle of its texture, so uv arithmetic that ignores the offset shows.
TextureRegion middleSprite() { return {7, {0.25f, 0.5f, 0.5f, 0.5f}, {20, 10}, {}}; }

// Allows for float rounding; tests that need exact whole pixels compare with EXPECT_EQ instead.
void expectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST(Shapes, SpriteQuadCoversItsRectWithTheSpriteUv) {
  DrawList list;
  addSprite(list, {10, 20, 40, 30}, Affine2::translation({100, 0}), Color::white(), middleSprite());
  ASSERT_EQ(list.vertices().size(), 4u);
  expectNear(list.vertices()[0].position, {110, 20});
  expectNear(list.vertices()[2].position, {150, 50});
  expectNear(list.vertices()[0].uv, {0.25f, 0.5f});
  // The far corner is offset plus size, 0.25 + 0.5 and 0.5 + 0.5, not the size alone.
  expectNear(list.vertices()[2].uv, {0.75f, 1.0f});
  EXPECT_EQ(list.commands()[0].texture, 7u);
}

TEST(Shapes, PreservedAspectFitsCentred) {
  struct Case {
    Rect rect;
    Rect expected;
  };
  // The sprite is twice as wide as high. In 100 × 100 the width limits it to 100 × 50 with 25
  // spare below and above; in 100 × 20 the height limits it to 40 × 20 with 30 spare on each side.
  for (const Case& c : {Case{{0, 0, 100, 100}, {0, 25, 100, 50}}, Case{{0, 0, 100, 20}, {30, 0, 40, 20}}}) {
    DrawList list;
    addSprite(list, c.rect, {}, Color::white(), middleSprite(), true);  // 20 × 10 pixels
    expectNear(list.vertices()[0].position, c.expected.min());
    expectNear(list.vertices()[2].position, c.expected.max());
  }
}

TEST(Shapes, LinearFillCutsQuadAndUv) {
  struct Case {
    FillOrigin origin;
    float amount;
    Rect rect, uv;
  };
  // Position and uv are cut by the same share. From the right, 0.25 keeps x 75 to 100; in uv that
  // is 0.5 * 0.25 = 0.125 wide and starts at 0.25 + 0.375 = 0.625.
  const Case cases[] = {
      {FillOrigin::left, 0.25f, {0, 0, 25, 50}, {0.25f, 0.5f, 0.125f, 0.5f}},
      {FillOrigin::right, 0.25f, {75, 0, 25, 50}, {0.625f, 0.5f, 0.125f, 0.5f}},
      {FillOrigin::bottom, 0.5f, {0, 0, 100, 25}, {0.25f, 0.5f, 0.5f, 0.25f}},
      {FillOrigin::top, 0.5f, {0, 25, 100, 25}, {0.25f, 0.75f, 0.5f, 0.25f}},
      {FillOrigin::left, 2.0f, {0, 0, 100, 50}, {0.25f, 0.5f, 0.5f, 0.5f}},  // clamped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.origin));
    DrawList list;
    addLinearFill(list, {0, 0, 100, 50}, {}, Color::white(), middleSprite(), c.origin, c.amount);
    bool cut = c.amount < 1;
    ASSERT_EQ(list.vertices().size(), cut ? 8u : 4u);  // a cut edge fades out over a pixel
    expectNear(list.vertices()[0].position, c.rect.min());
    expectNear(list.vertices()[2].position, c.rect.max());
    expectNear(list.vertices()[0].uv, c.uv.min());
    expectNear(list.vertices()[2].uv, c.uv.max());
    if (!cut) continue;
    // The strip's outer corners: a pixel past the cut, transparent.
    Vec2 outward = c.origin == FillOrigin::left ? Vec2{1, 0} : c.origin == FillOrigin::right ? Vec2{-1, 0}
                   : c.origin == FillOrigin::bottom ? Vec2{0, 1} : Vec2{0, -1};
    // Vertices 4 and 5 lie on the cut. The strip is numbered around its outline, so 6 stands
    // opposite 5 and 7 opposite 4.
    for (int k : {6, 7}) {
      const Vertex& outer = list.vertices()[k];
      const Vertex& inner = list.vertices()[k == 6 ? 5 : 4];
      expectNear(outer.position, inner.position + outward);
      EXPECT_EQ(outer.color.a, 0);
      EXPECT_EQ(inner.color.a, 1);
    }
  }
  DrawList empty;
  addLinearFill(empty, {0, 0, 100, 50}, {}, Color::white(), middleSprite(), FillOrigin::left, 0);
  // An amount of 0 must add no triangles at all, not even the fading strip.
  EXPECT_TRUE(empty.indices().empty());
}

// Half the cross product of two sides; the absolute value makes it independent of the winding,
// which differs between clockwise and anticlockwise fills.
float triangleArea(Vec2 a, Vec2 b, Vec2 c) { return std::fabs((b - a).x * (c - a).y - (b - a).y * (c - a).x) / 2; }

TEST(Shapes, RadialFillIsAPieOfTheAmount) {
  struct Case {
    FillOrigin origin;
    bool clockwise;
    float amount;
    Vec2 firstEdge;  // where the sweep starts
    Vec2 lastEdge;   // where it ends
    std::size_t triangles;
  };
  // Rect 0..200 × 0..100, centre (100, 50).
  const Case cases[] = {
      {FillOrigin::bottom, true, 0.25f, {100, 0}, {0, 50}, 2},
      {FillOrigin::bottom, false, 0.25f, {100, 0}, {200, 50}, 2},
      {FillOrigin::top, true, 0.125f, {100, 100}, {200, 100}, 1},
      {FillOrigin::right, false, 0.5f, {200, 50}, {0, 50}, 3},
      {FillOrigin::left, true, 1.0f, {0, 50}, {0, 50}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    DrawList list;
    Rect rect{0, 0, 200, 100};
    addRadialFill(list, rect, {}, Color::white(), middleSprite(), c.origin, c.clockwise, c.amount);
    const auto& v = list.vertices();
    bool cut = c.amount < 1;  // both cuts then fade out, two triangles each
    // Two cuts of two triangles each make the 12 extra indices.
    ASSERT_EQ(list.indices().size(), c.triangles * 3 + (cut ? 12 : 0));
    expectNear(v[0].position, {100, 50});
    expectNear(v[1].position, c.firstEdge);
    // Vertex 0 is the centre and the rim points follow it, one more than there are triangles, so
    // the last rim point has this index.
    expectNear(v[c.triangles + 1].position, c.lastEdge);
    float area = 0;
    // Stops before the indices of the faded edges, whose area is not part of the amount.
    for (std::size_t i = 0; i < c.triangles * 3; i += 3)
      area += triangleArea(v[list.indices()[i]].position, v[list.indices()[i + 1]].position,
                           v[list.indices()[i + 2]].position);
    EXPECT_NEAR(area, c.amount * 200 * 100, 1e-2);
    for (std::size_t k = 0; k < c.triangles + 2; ++k)  // uv follows position across the sprite's uv rectangle
      expectNear(v[k].uv, {0.25f + v[k].position.x / 200 * 0.5f, 0.5f + v[k].position.y / 100 * 0.5f});
    // Each faded edge has four vertices, the solid pair first, so the remainder by 4 tells the
    // pairs apart.
    for (std::size_t k = c.triangles + 2; k < v.size(); ++k)  // feathers: two solid corners, two clear
      EXPECT_EQ(v[k].color.a, (k - c.triangles - 2) % 4 < 2 ? 1 : 0);
  }
}

TEST(Shapes, SlicedKeepsCornersAndStretchesTheRest) {
  // The border lists left first and right third. With 4 + 4 across and 2 + 2 up, the centre cell
  // of a 100 × 50 rect is 92 × 46.
  TextureRegion sprite{3, {0, 0, 1, 1}, {12, 12}, {4, 2, 4, 2}};
  DrawList list;
  addSlicedSprite(list, {0, 0, 100, 50}, {}, Color::white(), sprite);
  ASSERT_EQ(list.vertices().size(), 9u * 4);
  // Cell by cell, bottom row first; vertex 0 of a cell is its bottom-left, 2 its top-right.
  auto cell = [&](int index) {
    Vec2 min = list.vertices()[index * 4].position, max = list.vertices()[index * 4 + 2].position;
    return Rect{min.x, min.y, max.x - min.x, max.y - min.y};
  };
  EXPECT_EQ(cell(0), Rect(0, 0, 4, 2));
  EXPECT_EQ(cell(4), Rect(4, 2, 92, 46));
  EXPECT_EQ(cell(8), Rect(96, 48, 4, 2));
  // The uv cuts come from the sprite's 12 pixels, not from the size drawn: the centre cell shows
  // pixels 4 to 8 across and 2 to 10 up.
  expectNear(list.vertices()[4 * 4].uv, {4.0f / 12, 2.0f / 12});
  expectNear(list.vertices()[4 * 4 + 2].uv, {8.0f / 12, 10.0f / 12});
}

TEST(Shapes, SlicedCutsLandOnWholePixels) {
  TextureRegion sprite{3, {0, 0, 1, 1}, {12, 12}, {4, 2, 4, 2}};
  for (float offset : {0.0f, 0.25f, 0.5f, 0.73f}) {
    SCOPED_TRACE(offset);
    DrawList list;
    // Position, scale and rect are all fractional: at offset 0 the left edge would fall at 10 +
    // 0.3 * 1.37 = 10.411 without snapping.
    Affine2 moved = Affine2::translation({10 + offset, 20 + offset * 0.5f}) * Affine2::scaling({1.37f, 0.81f});
    addSlicedSprite(list, {0.3f, 0.1f, 57.6f, 33.3f}, moved, Color::white(), sprite);
    for (const Vertex& v : list.vertices()) {
      EXPECT_EQ(v.position.x, std::round(v.position.x));
      EXPECT_EQ(v.position.y, std::round(v.position.y));
    }
  }
  DrawList turned;  // turned pictures keep their exact cuts: their edges are not pixel edges anyway
  addSlicedSprite(turned, {0, 0, 40, 40}, Affine2::translation({0.5f, 0}) * Affine2::rotation(10), Color::white(),
                  sprite);
  // Vertex 0 is the corner at the origin, which the rotation leaves in place, so its x stays near
  // 0.5 unless it is snapped.
  EXPECT_NE(turned.vertices()[0].position.x, std::round(turned.vertices()[0].position.x));
}

TEST(Shapes, SlicedBordersShrinkToFitASmallRect) {
  TextureRegion sprite{3, {0, 0, 1, 1}, {12, 12}, {6, 4, 2, 4}};
  DrawList list;
  addSlicedSprite(list, {0, 0, 4, 100}, {}, Color::white(), sprite);
  // Left and right borders (6 + 2) share 4 units as 3 + 1; the centre column vanishes.
  EXPECT_EQ(list.vertices().size(), 6u * 4);
  // The top-right vertex of the first cell marks the end of the left border, and that of the
  // second cell the end of the right one.
  EXPECT_FLOAT_EQ(list.vertices()[2].position.x, 3);
  EXPECT_FLOAT_EQ(list.vertices()[4 + 2].position.x, 4);
}

TEST(Shapes, TrianglesRefuseIndicesPastThePositions) {
  // Set up before the calls, so that the message from the refused one is caught.
  testing_support::LogCapture log;
  const Vec2 positions[] = {{0, 0}, {1, 0}, {0, 1}};
  const std::uint32_t good[] = {0, 1, 2}, bad[] = {0, 1, 3};
  DrawList list;
  addTriangles(list, positions, good, Affine2::translation({5, 5}), Color::black());
  addTriangles(list, positions, bad, {}, Color::black());
  // The three indices are those of the good call; the bad one added none and logged a single line
  // naming the index.
  EXPECT_EQ(list.indices().size(), 3u);
  expectNear(list.vertices()[1].position, {6, 5});
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("index 3"), std::string::npos);
}

}  // namespace
}  // namespace engine
