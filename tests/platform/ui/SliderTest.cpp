// Sliders: clamping and visuals, pressing and dragging, arrow keys.
#include <gtest/gtest.h>

#include "platform/ui/Slider.h"
#include "tests/support/UiFixture.h"

using namespace ui_test;

namespace {

// A track from x 100 to 500 with a fill and a 20-wide handle.
class Sliders : public ::testing::Test {
 protected:
  // Fill and handle start as empty rectangles, since the slider places them through their anchors.
  // The listener is added after the load, so setting up the range is not recorded in values.
  void SetUp() override {
    ui.load([&](Scene&) {
      SceneObject& root = ui.image("Slider", nullptr, {100, 100, 400, 40}).object();
      SceneObject& fillArea = ui.box("FillArea", &root, {0, 0, 400, 40});
      fill = ui.image("Fill", &fillArea, {0, 0, 0, 0}).rectTransform();
      SceneObject& handleArea = ui.box("HandleArea", &root, {0, 0, 400, 40});
      handle = ui.image("Handle", &handleArea, {0, 0, 0, 0}).rectTransform();
      // The pivot is in the middle so that the handle's position is its centre, which
      // handleCentreX() relies on.
      handle->setPivot({0.5f, 0.5f});
      handle->setSizeDelta({20, 0});
      slider = &root.addComponent<Slider>();
      slider->setFillRect(fill);
      slider->setHandleRect(handle);
      slider->setMaxValue(10);
    });
    slider->onValueChanged.addListener([this](float v) { values.push_back(v); });
  }
  float handleCentreX() { return handle->transform().position().x; }
  UiFixture ui;
  Slider* slider = nullptr;
  RectTransform* fill = nullptr;
  RectTransform* handle = nullptr;
  std::vector<float> values;
};

TEST_F(Sliders, TheValueIsClampedAndPlacesTheFillAndTheHandle) {
  slider->setValue(2.5f);
  EXPECT_EQ(slider->normalizedValue(), 0.25f);
  EXPECT_EQ(fill->anchorMax(), (Vec2{0.25f, 1}));
  // A quarter of the 400-wide track from its left end: 100 + 0.25 × 400 = 200.
  EXPECT_FLOAT_EQ(handleCentreX(), 200);
  slider->setValue(42);
  EXPECT_EQ(slider->value(), 10);
  slider->setValueWithoutNotify(-3);
  EXPECT_EQ(slider->value(), 0);
  // Listeners get the clamped 10, not 42, and the silent change to 0 is absent.
  EXPECT_EQ(values, (std::vector<float>{2.5f, 10}));
  slider->setDirection(Slider::Direction::RightToLeft);
  slider->setValue(2.5f);
  // The fill now grows from the right, covering 0.75 to 1, and the handle stands at 500 - 100 =
  // 400.
  EXPECT_EQ(fill->anchorMin(), (Vec2{0.75f, 0}));
  EXPECT_FLOAT_EQ(handleCentreX(), 400);
}

TEST_F(Sliders, PressingTheTrackJumpsAndDraggingFollowsThePointer) {
  // The handle is still around x 100, so this hits the bare track: (200 - 100) / 400 × 10 = 2.5.
  ui.press({200, 120});
  EXPECT_FLOAT_EQ(slider->value(), 2.5f);
  ui.moveTo({202, 120});  // no threshold: every movement drags
  EXPECT_FLOAT_EQ(slider->value(), 2.55f);
  // Far beyond the track's end at 500, so the value stops at the maximum.
  ui.moveTo({900, 120});
  EXPECT_EQ(slider->value(), 10);
  ui.release({900, 120});
  slider->setWholeNumbers(true);
  // The exact value here is 95 / 400 × 10 = 2.375, which rounds to 2.
  ui.press({195, 120});
  EXPECT_EQ(slider->value(), 2) << "whole numbers round";
}

TEST_F(Sliders, PressingTheHandleKeepsTheGrabPoint) {
  slider->setValue(5);  // the handle's centre at x 300
  // The handle covers 290 to 310, so this grabs it 5 right of its centre.
  ui.press({305, 120});
  EXPECT_EQ(slider->value(), 5) << "no jump to the pointer";
  ui.moveTo({345, 120});
  // The offset of 5 is kept: the centre goes to 340, and 240 / 400 × 10 = 6.
  EXPECT_FLOAT_EQ(slider->value(), 6);
}

TEST_F(Sliders, ArrowKeysAlongTheSliderStepTheValueWhileSelected) {
  ui.events().setSelectedGameObject(&slider->object());
  ui.tap(KeyCode::RightArrow);
  ui.tap(KeyCode::RightArrow);
  ui.tap(KeyCode::LeftArrow);
  // From 0, two steps up and one down, each 1 on a range of 10.
  EXPECT_FLOAT_EQ(slider->value(), 1) << "a tenth of the range per press";
  ui.tap(KeyCode::UpArrow);
  EXPECT_FLOAT_EQ(slider->value(), 1) << "across the slider the keys navigate";
}

}  // namespace
