#include <gtest/gtest.h>

#include "tools/art/Canvas.h"

using namespace art;

namespace {

TEST(Canvas, FillCoversInsideLeavesOutsideAndSoftensTheEdge) {
  Canvas canvas(20, 20);
  canvas.fill(roundedBox({10, 10}, {5, 5}, 0), Color{1, 0, 0, 1});
  EXPECT_EQ(canvas.pixel(10, 10), (Color{1, 0, 0, 1}));
  EXPECT_EQ(canvas.pixel(1, 1).a, 0);
  // Pixel centres half a pixel off the edge are fully in or out; a circle's rim is partly covered.
  EXPECT_FLOAT_EQ(canvas.pixel(5, 10).a, 1);
  EXPECT_FLOAT_EQ(canvas.pixel(4, 10).a, 0);
  Canvas round(20, 20);
  round.fill(circle({10, 10}, 5.5f), Color::white());
  EXPECT_GT(round.pixel(4, 10).a, 0.05f);
  EXPECT_LT(round.pixel(4, 10).a, 0.95f);
}

TEST(Canvas, CompositesSourceOverWithPremultipliedColour) {
  Canvas canvas(4, 4);
  Shape all = roundedBox({2, 2}, {2, 2}, 0);
  canvas.fill(all, Color{0, 0, 1, 1});
  canvas.fill(all, Color{1, 0, 0, 0.25f});
  Color mixed = canvas.pixel(1, 1);
  EXPECT_NEAR(mixed.r, 0.25f, 1e-5f);
  EXPECT_NEAR(mixed.b, 0.75f, 1e-5f);
  EXPECT_NEAR(mixed.a, 1, 1e-5f);
}

TEST(Canvas, ShadowAndGlowFadeWithDistance) {
  Canvas canvas(60, 20);
  canvas.glow(circle({10, 10}, 3), Color::white(), 6);
  canvas.shadow(circle({40, 10}, 3), Color::black(), {10, 0}, 4);
  EXPECT_FLOAT_EQ(canvas.pixel(10, 10).a, 1);
  EXPECT_GT(canvas.pixel(14, 10).a, canvas.pixel(17, 10).a);
  EXPECT_EQ(canvas.pixel(20, 10).a, 0);
  EXPECT_GT(canvas.pixel(50, 10).a, 0.8f);  // the shadow sits at its offset
  EXPECT_EQ(canvas.pixel(40, 10).a, 0);
}

TEST(Canvas, InnerShadowStaysInsideTheShape) {
  Canvas canvas(20, 20);
  Shape box = roundedBox({10, 10}, {6, 6}, 0);
  canvas.innerShadow(box, Color::black(), {0, 4}, 2);
  EXPECT_GT(canvas.pixel(10, 5).a, 0.9f);   // along the top edge the offset copy leaves a gap
  EXPECT_EQ(canvas.pixel(10, 14).a, 0);     // lower down the copy covers it
  EXPECT_EQ(canvas.pixel(10, 2).a, 0);      // and nothing leaks outside
}

TEST(Canvas, DrawScalesDownByAveragingAndTints) {
  Canvas source(4, 4);
  source.fill(roundedBox({1, 2}, {1, 2}, 0), Color::white());  // left half opaque
  Canvas target(2, 2);
  target.draw(source, {0, 0, 1, 1}, Color{1, 0, 0, 1});
  Color averaged = target.pixel(0, 0);
  EXPECT_NEAR(averaged.a, 0.5f, 1e-5f);
  EXPECT_NEAR(averaged.r, 1, 1e-5f);
  EXPECT_NEAR(averaged.g, 0, 1e-5f);
  EXPECT_EQ(target.pixel(1, 1).a, 0);
}

TEST(Canvas, BytesAreStraightAlphaAndEdgesBleedIntoTransparency) {
  Canvas canvas(3, 1);
  canvas.fill(roundedBox({0.5f, 0.5f}, {0.5f, 0.5f}, 0), Color{1, 0.5f, 0, 0.5f});
  std::vector<std::uint8_t> bytes = canvas.rgba8();
  // The transparent neighbour carries the edge colour; the pixel beyond it stays black.
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{255, 128, 0, 128, 255, 128, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
