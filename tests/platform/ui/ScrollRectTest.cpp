// Scroll views: normalised positions, movement types, dragging, inertia and the wheel.
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "tests/support/UiFixture.h"

using namespace ui_test;

namespace {

// A 400 × 400 view at (100, 100) over a 400 × 1000 content hanging from the view's top.
class ScrollView : public ::testing::Test {
 protected:
  // The view and its content are built inside the load, and the listener is added after it, so
  // positions holds only what the tests themselves cause.
  void SetUp() override {
    ui.load([&](Scene&) {
      SceneObject& view = ui.image("View", nullptr, {100, 100, 400, 400}).object();
      view.addComponent<RectMask2D>();
      content = ui.box("Content", &view, {0, 0, 400, 1000}).rectTransform();
      // With anchor and pivot both at the top-left corner, anchoredPosition().y is the distance
      // scrolled: 0 shows the top and 1000 - 400 = 600 the bottom. This replaces the bottom-left
      // placement made by box().
      content->setAnchors({0, 1}, {0, 1});
      content->setPivot({0, 1});
      content->setAnchoredPosition({0, 0});
      // Measured from the content's bottom, so its top edge is 100 below the content's top.
      // Unscrolled, it covers y 300 to 400 on the screen.
      button = &ui.image("Button", &content->object(), {0, 800, 400, 100}).object().addComponent<Button>();
      scroll = &view.addComponent<ScrollRect>();
      scroll->setContent(content);
      scroll->setHorizontal(false);
    });
    scroll->onValueChanged.addListener([this](Vec2 p) { positions.push_back(p.y); });
  }
  UiFixture ui;
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  Button* button = nullptr;
  std::vector<float> positions;
};

TEST_F(ScrollView, NormalizedPositionsRunFromBottomToTopOfTheScrollRange) {
  EXPECT_EQ(scroll->normalizedPosition(), (Vec2{0, 1})) << "at the top; no horizontal range reads 0";
  scroll->setVerticalNormalizedPosition(0);
  // The distance scrolled is (1 - position) × 600, so 0 gives 600 and 0.25 below gives 450.
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600);
  scroll->setVerticalNormalizedPosition(0.25f);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 450);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.25f);
  scroll->setHorizontalNormalizedPosition(1);
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0) << "an axis without range does not move";
  ui.frame();
  // The positions 0 and 0.25 were both set before this frame, and only the final one is reported.
  EXPECT_EQ(positions, (std::vector<float>{0.25f})) << "onValueChanged once per frame that changed";
}

TEST_F(ScrollView, MovementTypesDecideWhatHappensPastTheEnds) {
  scroll->setMovementType(ScrollRect::MovementType::Unrestricted);
  // Puts the content at y = (1 - 1.5) × 600 = -300, beyond the top end, where it has to stay for
  // as long as movement is unrestricted.
  scroll->setVerticalNormalizedPosition(1.5f);
  ui.frames(10);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.5f);
  scroll->setMovementType(ScrollRect::MovementType::Clamped);
  ui.frame();
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1) << "clamped at once";
  scroll->setMovementType(ScrollRect::MovementType::Elastic);
  // Leaves the content at y = 900, 300 past the bottom end. One frame must bring it part of the
  // way back without crossing 0.
  scroll->setVerticalNormalizedPosition(-0.5f);
  ui.frame();
  float first = scroll->verticalNormalizedPosition();
  EXPECT_GT(first, -0.5f);
  EXPECT_LT(first, 0);
  ui.frames(60);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4) << "sprung back within a second";
}

TEST_F(ScrollView, DraggingMovesTheContentAndReleasingLetsItCoast) {
  ui.press({300, 300});
  ui.moveTo({300, 320});  // the drag begins here: nothing moves yet
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
  // Five moves of 20 give exactly 100. The 20 of the move that began the drag are not made up for
  // afterwards.
  for (int i = 1; i <= 5; ++i) ui.moveTo({300, 320 + 20.0f * i});
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 100);
  EXPECT_GT(scroll->velocity().y, 0);
  // Released where the last move ended, so the release adds no drag distance and later movement
  // comes from the velocity alone.
  ui.release({300, 420});
  float released = content->anchoredPosition().y;
  ui.frames(5);
  float coasted = content->anchoredPosition().y;
  EXPECT_GT(coasted, released);
  float speed = scroll->velocity().y;
  ui.frame();
  EXPECT_LT(scroll->velocity().y, speed) << "slowing down";
  // Without this the remaining velocity would carry the content further, so the position is
  // compared over five more frames.
  scroll->stopMovement();
  ui.frame();
  EXPECT_EQ(scroll->velocity(), Vec2{});
  float stopped = content->anchoredPosition().y;
  ui.frames(5);
  EXPECT_EQ(content->anchoredPosition().y, stopped);
}

TEST_F(ScrollView, ADragStartedOnAButtonScrollsInsteadOfClicking) {
  int clicks = 0;
  button->onClick.addListener([&] { ++clicks; });
  // The point lies in the middle of the button, which is a child of the content, so the press
  // reaches the button first.
  ui.press({300, 350});
  EXPECT_TRUE(button->isPointerDown());
  ui.moveTo({300, 380});
  ui.moveTo({300, 430});
  EXPECT_FALSE(button->isPointerDown()) << "the drag took the press away";
  // Only the second move counts: 430 - 380 = 50.
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 50);
  // The button has moved up with the content and now covers 350 to 450, so the pointer is still
  // over it. The click is missing because of the drag, not because the pointer left.
  ui.release({300, 430});
  EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollView, TheWheelScrollsTheOneAxisTheViewHas) {
  scroll->setMovementType(ScrollRect::MovementType::Clamped);
  scroll->setScrollSensitivity(30);
  // Puts the pointer inside the view, which covers 100 to 500 on both axes, before the wheel
  // turns.
  ui.moveTo({300, 300});
  ui.input().scrollWheel({0, -2});  // towards the user: show what lies below
  ui.frame();
  // Two notches at a sensitivity of 30 scroll 60 down.
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 60);
  // Five notches back would be 150, leading to 60 - 150 = -90, so the clamp has to stop the
  // content at 0.
  ui.input().scrollWheel({0, 5});
  ui.frame();
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0) << "clamped at the top";
}

}  // namespace
