/*
 * Drives copies of ready-made widget templates with a simulated mouse and checks what they then
 * show. Every test starts from a freshly loaded template scene, puts the widgets it needs on the
 * canvas with copy, and reads labels, fill amounts, sprites or rectangles after letting frames of
 * 0.01 s pass. The press and release helpers each run a frame, so the widgets have handled the
 * input when they return. SetUp loads through the engine fixture directly, which leaves the
 * inherited canvas pointer null; copy therefore finds the canvas by name.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/anim/Animator.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "tests/ui/text/TextFixture.h"
#include "ui/text/ImageFillEaser.h"
#include "ui/text/SliderPopUp.h"

using namespace text_test;

namespace {

// The widget templates of the toolkit, copied onto the middle of a full-screen canvas one at a time.
class ValueWidgetsTest : public TextFixture {
 protected:
  void SetUp() override {
    engine::Fault fault;
    // The fault is carried out of the lambda because a failed ASSERT returns from the function it
    // stands in, which inside the lambda would not end SetUp.
    f.load([&](Scene& s) {
      scene = &s;
      fault = scene::loadSceneFile(s, "scenes/templates/ValueWidgets.json");
    });
    ASSERT_FALSE(fault) << fault.message();
    frames(1);
  }
  // Templates are found under their name with a leading "$". The result is dereferenced at once,
  // so the name must exist in the scene file.
  SceneObject& copy(const std::string& name) {
    SceneObject& o = scene->instantiate(*scene->find("$" + name), scene->find("Canvas"));
    frames(1);
    return o;
  }
  void press(Vec2 p) {
    f.engine().input().moveMouse(p);
    f.engine().input().pressMouse(0);
    frames(1);
  }
  void release() {
    f.engine().input().releaseMouse(0);
    frames(1);
  }
  static const std::string& textOf(const SceneObject& o) { return o.getComponent<Text>()->text(); }
};

TEST_F(ValueWidgetsTest, ThePopUpSliderShowsItsValueAndThePopUpWhilePressed) {
  SceneObject& slider = copy("PopUpSlider");
  SceneObject& popUp = *slider.findChild("HandleArea")->findChild("Handle")->findChild("PopUp");
  const SceneObject& value = *popUp.findChild("Value");
  auto& animator = *popUp.getComponent<Animator>();
  EXPECT_EQ(textOf(value), "0.250 €");

  press({540, 960});  // the middle of the track
  EXPECT_TRUE(animator.getBool("show"));
  EXPECT_EQ(textOf(value), "0.500 €");
  frames(30);
  EXPECT_FLOAT_EQ(popUp.getComponent<CanvasGroup>()->alpha(), 1);
  release();
  EXPECT_FALSE(animator.getBool("show"));
  frames(30);
  EXPECT_FLOAT_EQ(popUp.getComponent<CanvasGroup>()->alpha(), 0);

  // The new number of digits does not rewrite the label by itself; the next value change does, and
  // 0.7 without decimals then rounds to 1.
  slider.getComponent<DeziDUzadu::SliderPopUp>()->NumbersBehindComma(0);
  EXPECT_EQ(textOf(value), "0.500 €");  // until the value changes
  slider.getComponent<Slider>()->setValue(0.7f);
  EXPECT_EQ(textOf(value), "1 €");
}

TEST_F(ValueWidgetsTest, ThePopUpStaysOnTheScreenAtTheEndOfASliderByTheEdge) {
  SceneObject& slider = copy("PopUpSlider");
  // The offset is 540 - 320 = 220. From the screen's middle at 540 the slider's right end, 320
  // further, comes to 540 + 220 + 320 = 1080.
  slider.rectTransform()->setAnchoredPosition({1080 / 2 - 320, 0});  // its right end on the screen's edge
  frames(1);
  const SceneObject& popUp = *slider.findChild("HandleArea")->findChild("Handle")->findChild("PopUp");
  press({1078, 960});
  EXPECT_FLOAT_EQ(slider.getComponent<Slider>()->normalizedValue(), 1);
  frames(30);  // grown in
  Rect shown = ui_test::onScreen(*popUp.rectTransform());
  EXPECT_FLOAT_EQ(shown.xMax(), 1080) << "moved in by the part that stood out";
  // The full width shows that the pop-up was moved, not squeezed, to fit.
  EXPECT_FLOAT_EQ(shown.width, 200);
  release();

  // A pop-up 200 wide around x = 560 ends near 660, far from the edge, so no shift may be left
  // over from the press before.
  press({560, 960});  // back in the middle: where the scene put it, over the handle
  frames(30);
  shown = ui_test::onScreen(*popUp.rectTransform());
  const Rect handle = ui_test::onScreen(*popUp.parent()->rectTransform());
  EXPECT_FLOAT_EQ(shown.center().x, handle.center().x);
}

TEST_F(ValueWidgetsTest, TheTextDialEasesItsGaugeToTheScenesValue) {
  SceneObject& dial = copy("TextDial");
  EXPECT_EQ(textOf(*dial.findChild("Label")), "64.0%");
  frames(60);
  EXPECT_FLOAT_EQ(dial.findChild("Gauge")->getComponent<Image>()->fillAmount(), 0.64f);
}

TEST_F(ValueWidgetsTest, TheLoadingBarFillsOnRequest) {
  SceneObject& bar = copy("LoadingBar");
  bar.getComponent<DeziDUzadu::ImageFillEaser>()->animateFill(0.8f, 0.3f);
  // 40 frames are 0.4 s, a little longer than the 0.3 asked for.
  frames(40);
  EXPECT_FLOAT_EQ(bar.findChild("Bar")->getComponent<Image>()->fillAmount(), 0.8f);
}

TEST_F(ValueWidgetsTest, TheMusicToggleSwapsItsIcon) {
  SceneObject& toggle = copy("MusicToggle");
  const Image& icon = *toggle.findChild("Icon")->getComponent<Image>();
  EXPECT_EQ(icon.sprite().path(), "pictures/iconMusicOn.png");
  press({540, 960});
  release();
  EXPECT_EQ(icon.sprite().path(), "pictures/iconMusicOff.png");
}

TEST_F(ValueWidgetsTest, ThePanelPinnedAtItsTopLeftGrowsWhenItsCornerIsDraggedDownAndRight) {
  SceneObject& panel = copy("ResizablePanel");
  // The pinned top left corner is at (540, 960) and y grows upwards, so the lower right corner is
  // at (860, 720) and the grip 32 inside it, at (828, 752).
  press({540 + 320 - 32, 960 - 240 + 32});  // the grip
  f.engine().input().moveMouse({540 + 320 - 32 + 100, 960 - 240 + 32 - 60});
  frames(1);
  release();
  // Dragging 100 right and 60 down turns 320 x 240 into 420 x 300.
  EXPECT_EQ(panel.rectTransform()->sizeDelta(), Vec2(420, 300));
}

TEST_F(ValueWidgetsTest, TheLabelsTypeAndRevealTheirTexts) {
  SceneObject& typed = copy("TypedLabel");
  SceneObject& revealed = copy("RevealLabel");
  EXPECT_NE(textOf(revealed), "ACCESS CODE 4711");
  frames(300);
  EXPECT_EQ(textOf(typed), "Mission 1: reach the gate\nMission 2: bring back the gem");
  EXPECT_EQ(textOf(revealed), "ACCESS CODE 4711");
  EXPECT_TRUE(f.log().lines().empty()) << testing::PrintToString(f.log().lines());
}

}  // namespace
