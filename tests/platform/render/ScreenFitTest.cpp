#include "platform/render/ScreenFit.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr Vec2 kScreen{1080, 1920};

// A display of twice the density draws twice the pixels for the same window points: the point
// under the pointer and the pixel drawn there name the same screen point.
TEST(ScreenFit, PointsAndPixelsOfADenseDisplayAgree) {
  const Vec2 windows[] = {{540, 960}, {800, 960}, {540, 1200}, {301, 517}};
  for (Vec2 points : windows) {
    ScreenFit byPoints = ScreenFit::of(points, kScreen), byPixels = ScreenFit::of(points * 2, kScreen);
    for (Vec2 screenPoint : {Vec2{0, 0}, Vec2{540, 960}, Vec2{1079, 1919}, Vec2{13.5f, 1700}}) {
      Vec2 pixel = byPixels.toArea(screenPoint), point = byPoints.toArea(screenPoint);
      EXPECT_NEAR(pixel.x, point.x * 2, 1e-3);
      EXPECT_NEAR(pixel.y, point.y * 2, 1e-3);
      Vec2 back = byPoints.toScreen(point);
      EXPECT_NEAR(back.x, screenPoint.x, 1e-2);
      EXPECT_NEAR(back.y, screenPoint.y, 1e-2);
    }
  }
}

TEST(ScreenFit, TheScreenFillsOneSideAndIsCentredOnTheOther) {
  ScreenFit beside = ScreenFit::of({800, 960}, kScreen);
  EXPECT_EQ(beside.areaRect(), (Rect{130, 0, 540, 960}));
  ScreenFit above = ScreenFit::of({540, 1200}, kScreen);
  EXPECT_EQ(above.areaRect(), (Rect{0, 120, 540, 960}));
  EXPECT_FALSE(above.onScreen(above.toScreen({270, 100})));
  EXPECT_TRUE(above.onScreen(above.toScreen({270, 600})));
  ScreenFit empty = ScreenFit::of({0, 0}, kScreen);  // a minimised window
  EXPECT_EQ(empty.scale, 1);
}

}  // namespace
}  // namespace engine
