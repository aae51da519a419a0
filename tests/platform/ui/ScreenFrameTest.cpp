/*
 * Places a ScreenFrame on screens of different shapes and compares the rectangle it ends up with
 * on screen. Each case starts on a plain 1080 x 1920 screen and changes shape after one frame, so
 * the frame has to follow a change and not only its first layout.
 */
#include <gtest/gtest.h>

#include "platform/ui/ScreenFrame.h"
#include "tests/support/UiFixture.h"

using namespace ui_test;

namespace {

// A phone of 390 x 844 points with a notch and a home bar, a landscape desktop window, a tablet.
TEST(ScreenFrame, KeepsToTheSafeAreaAndToAColumnOfItsWidestShape) {
  const ScreenShape notched = ScreenShape::ofWindow({390, 844}, {1080, 1920}, {0, 34, 0, 47});
  struct Case {
    const char* name;
    ScreenShape screen;
    bool safe;
    float widest;
    Rect expected;
  };
  // A window is scaled by the larger of the two ratios to 1080 x 1920. For 900 x 640 that is 1920
  // / 640 = 3, giving 2700 x 1920; an aspect of 0.75 allows 1440 of width, centred at (2700 -
  // 1440) / 2 = 630. A widest of 0 sets no limit. On the phone the factor is 1080 / 390, which
  // turns the insets 34 and 47 into 94.1 at the bottom and 130.2 at the top.
  const Case cases[] = {
      {"notched phone", notched, true, 0.75f, {0, 94.1f, 1080, 2337 - 94.1f - 130.2f}},
      {"notched phone, whole", notched, false, 0.75f, {0, 0, 1080, 2337}},
      {"landscape window", ScreenShape::ofWindow({900, 640}, {1080, 1920}), true, 0.75f, {630, 0, 1440, 1920}},
      {"landscape window, any width", ScreenShape::ofWindow({900, 640}, {1080, 1920}), true, 0, {0, 0, 2700, 1920}},
      {"tablet", ScreenShape::ofWindow({768, 1024}, {1080, 1920}), true, 0.75f, {0, 0, 1440, 1920}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiFixture ui;
    ui.f.engine().setScreen(ScreenShape::whole({1080, 1920}));
    ScreenFrame* frame = nullptr;
    ui.load([&](Scene&) {
      frame = &ui.box("Frame", nullptr, {0, 0, 10, 10}).addComponent<ScreenFrame>();
      frame->keepToSafeArea = c.safe;
      frame->widestAspect = c.widest;
      frame->rectTransform()->setSizeDelta({0, 0});
    });
    ui.frame();
    ui.f.engine().setScreen(c.screen);  // the window took this shape: the frame follows at once
    ui.frame();
    Rect shown = onScreen(*frame);
    // Half a unit of slack covers the rounded table: 844 * 1080 / 390 is 2337.23, written as 2337.
    EXPECT_NEAR(shown.x, c.expected.x, 0.5f);
    EXPECT_NEAR(shown.y, c.expected.y, 0.5f);
    EXPECT_NEAR(shown.width, c.expected.width, 0.5f);
    EXPECT_NEAR(shown.height, c.expected.height, 0.5f);
  }
}

}  // namespace
