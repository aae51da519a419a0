#include "platform/ui/LandscapeRect.h"

#include <gtest/gtest.h>

#include "tests/support/UiFixture.h"

using namespace ui_test;

namespace {

// The screen turns on its side and back, and the object takes the rectangle of each shape; what
// moves it between two turns keeps its say until the next one.
TEST(LandscapeRect, TakesItsRectangleWhenTheScreenTurnsAndTheScenesWhenItTurnsBack) {
  UiFixture ui;
  ui.f.engine().setScreenSize({1080, 1920});
  LandscapeRect* turned = nullptr;
  ui.load([&](Scene&) {
    turned = &ui.box("Panel", nullptr, {40, 100, 1000, 600}).addComponent<LandscapeRect>();
    turned->anchors = {0.5f, 0, 1, 1};  // the right half, less 50 at either side
    turned->anchoredPosition = {0, 0};
    turned->sizeDelta = {-100, -100};
    turned->scale = 0.5f;
  });
  const Rect upright{40, 100, 1000, 600};
  auto expectShown = [&](Rect expected, const char* when) {
    Rect shown = onScreen(*turned);
    EXPECT_NEAR(shown.x, expected.x, 0.01f) << when;
    EXPECT_NEAR(shown.y, expected.y, 0.01f) << when;
    EXPECT_NEAR(shown.width, expected.width, 0.01f) << when;
    EXPECT_NEAR(shown.height, expected.height, 0.01f) << when;
  };
  ui.frame();
  expectShown(upright, "upright from the start");

  ui.f.engine().setScreenSize({2000, 1000});
  ui.frame();
  // Its own rectangle is 900 x 900 around the right half's middle (1500, 500), at half the size.
  expectShown({1500 - 225, 500 - 225, 450, 450}, "turned");

  turned->rectTransform()->setAnchoredPosition({100, 0});  // a drag, say
  ui.f.engine().setScreenSize({2400, 1000});               // wider, still on its side
  ui.frame();
  EXPECT_EQ(turned->rectTransform()->anchoredPosition(), (Vec2{100, 0})) << "no turn, no new placement";

  ui.f.engine().setScreenSize({1080, 1920});
  ui.frame();
  expectShown(upright, "upright again");
  EXPECT_EQ(turned->rectTransform()->localScale(), (Vec3{1, 1, 1}));
}

}  // namespace
