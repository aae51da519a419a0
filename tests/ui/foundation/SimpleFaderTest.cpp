/*
 * Exercises a full-screen fade overlay reached through one shared instance, which the first call
 * to instance() builds. Most cases use a canvas holding a background image and a full-size button,
 * so a click count shows whether the overlay lets the pointer through. They start a fade, advance
 * the fixture by frames or seconds, then read the fade value and the canvas group's raycast flag.
 * The last case has no canvas in its scene and checks the one the fader makes for itself.
 */
#include "ui/foundation/SimpleFader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tests/ui/foundation/UiSceneFixture.h"

namespace DeziDUzadu {
namespace {

using engine::SceneObject;
using engine::Time;
using engine::Vec2;
using engine::ui::Canvas;
using engine::ui::CanvasGroup;

// Compares where the two rectangles end up rather than their anchors. Only x and y count, since
// the overlay lies at another depth than the canvas.
void expectSameCorners(const engine::RectTransform& a, const engine::RectTransform& b) {
  auto ca = a.worldCorners(), cb = b.worldCorners();
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(ca[i].x, cb[i].x, 1e-3) << "corner " << i;
    EXPECT_NEAR(ca[i].y, cb[i].y, 1e-3) << "corner " << i;
  }
}

class SimpleFaderTest : public UiSceneFixture {
 protected:
  void SetUp() override {
    load([&](engine::Scene&) {
      panel("Background").addComponent<engine::ui::Image>();
      button = &panel("Menu").addComponent<engine::ui::Image>().object().addComponent<engine::ui::Button>();
    });
    frames(1);
    button->onClick.addListener([this] { ++clicks; });
  }
  // Goes through instance(), so calling this builds the fader if there is none yet.
  CanvasGroup& overlay() { return *SimpleFader::instance().getComponent<CanvasGroup>(); }

  engine::ui::Button* button = nullptr;
  int clicks = 0;
};

TEST_F(SimpleFaderTest, TheFirstReadBuildsAnInvisibleOverlayLastOnTheCanvasAndCoveringIt) {
  // Has to come before any instance() call, because that call would create what is being tested
  // for.
  ASSERT_FALSE(SimpleFader::HasInstance());
  EXPECT_FLOAT_EQ(SimpleFader::instance().FadeValue(), 0);
  SceneObject& fader = SimpleFader::instance().object();
  EXPECT_EQ(fader.name(), "SimpleFader");
  EXPECT_EQ(fader.parent(), canvas);
  // Background and Menu hold indices 0 and 1, so 2 is the last place and the overlay is drawn over
  // both.
  EXPECT_EQ(fader.siblingIndex(), 2);
  EXPECT_EQ(fader.getComponent<engine::ui::Image>()->color(), (engine::Color{0, 0, 0, 1}));
  EXPECT_FALSE(overlay().interactable());
  EXPECT_FALSE(overlay().blocksRaycasts());

  engine::RectTransform& rect = *fader.rectTransform();
  EXPECT_EQ(rect.anchorMin(), (Vec2{0, 0}));
  EXPECT_EQ(rect.anchorMax(), (Vec2{1, 1}));
  // Anchors in opposite corners with no extra size make the rectangle follow its parent, whatever
  // size the canvas has.
  EXPECT_EQ(rect.sizeDelta(), (Vec2{0, 0}));
  EXPECT_EQ(rect.anchoredPosition3D(), (engine::Vec3{0, 0, -100}));
  frames(1);
  expectSameCorners(rect, *canvas->rectTransform());
}

struct FadeCase {
  float value;
  float reached;
  bool blocks;
};

TEST_F(SimpleFaderTest, WritingTheFadeValueFadesToItClampedOverTheFaderLength) {
  // Each case starts where the one before ended: 0 to 1, 1 to 0.5, 0.5 to 0. The expected halfway
  // values are therefore 0.5, 0.75 and 0.25.
  for (const FadeCase& c : {FadeCase{2, 1, true}, FadeCase{0.5f, 0.5f, false}, FadeCase{-3, 0, false}}) {
    SCOPED_TRACE(c.value);
    const float from = SimpleFader::instance().FadeValue();
    SimpleFader::instance().setFadeValue(c.value);
    // At 64 frames a second 0.35 s is 22.4 frames, rounded to 22, so the midpoint is compared with
    // a tolerance.
    seconds(0.35);
    EXPECT_NEAR(SimpleFader::instance().FadeValue(), (from + c.reached) / 2, 0.03) << "linear, halfway";
    seconds(0.35);
    EXPECT_FLOAT_EQ(SimpleFader::instance().FadeValue(), c.reached);
    frames(1);
    EXPECT_EQ(overlay().blocksRaycasts(), c.blocks);
  }
}

TEST_F(SimpleFaderTest, AFadeToBlackBlocksInputWhenItEndsAndBeforeItsActionRuns) {
  bool blockedInAction = false;
  int actions = 0;
  engine::RoutineHandle fade = SimpleFader::instance().fade(1, 0.25f, EasingTypes::QuadraticIn, [&] {
    blockedInAction = overlay().blocksRaycasts();
    ++actions;
  });
  EXPECT_TRUE(fade.running());
  click({540, 960});
  EXPECT_EQ(clicks, 1) << "input passes while the fade runs";
  seconds(0.25);
  EXPECT_EQ(actions, 1);
  EXPECT_TRUE(blockedInAction);
  click({540, 960});
  EXPECT_EQ(clicks, 1) << "the black overlay catches the pointer";

  // The target is 0.2 and not 0 to show that a partly visible overlay passes input too; only full
  // black blocks it.
  SimpleFader::instance().fade(0.2f, 0.25f, EasingTypes::Linear, {});
  seconds(0.25);
  click({540, 960});
  EXPECT_EQ(clicks, 2) << "faded back, it lets input through again";
}

TEST_F(SimpleFaderTest, FadesRunOnTheRealClockWhileTheGameIsPaused) {
  Time::setTimeScale(0);
  int actions = 0;
  SimpleFader::instance().fade(1, 0.5f, EasingTypes::Linear, [&] { ++actions; });
  // With the time scale at 0 game time stands still, so a fade on the game clock would still be at
  // 0 after these 32 frames.
  seconds(0.5);
  EXPECT_EQ(actions, 1);
  EXPECT_FLOAT_EQ(SimpleFader::instance().FadeValue(), 1);
}

TEST_F(SimpleFaderTest, AFaderPlacedInTheSceneIsBuiltWhenItStartsOnTheNearestCanvasAbove) {
  SceneObject& inner = panel("Inner", &panel("Popup"));
  inner.addComponent<Canvas>();
  SceneObject& deep = panel("Deep", &panel("Box", &inner));
  SimpleFader& placed = f.scene().createObject("Fader", &deep).addComponent<SimpleFader>();
  // Added before the frame that starts the fader, so Inner already holds Box at 0 and Later at 1
  // when the overlay moves in at 2.
  panel("Later", &inner);
  frames(1);
  EXPECT_EQ(placed.object().parent(), &inner);
  EXPECT_EQ(placed.object().siblingIndex(), 2) << "last when it was built, after what was there";
  // The placed component becomes the shared instance; no second overlay is made.
  EXPECT_EQ(&SimpleFader::instance(), &placed);
  EXPECT_FLOAT_EQ(placed.FadeValue(), 0);
}

TEST(SimpleFader, ASceneWithoutACanvasGetsOneOfTheFadersOwnCoveringTheScreen) {
  testing_support::EngineFixture f;
  engine::ui::installUi(f.engine());
  f.load([](engine::Scene& s) { s.createObject("Camera"); });
  SimpleFader::instance().setFadeValue(1);
  f.frames(60);
  SceneObject* holder = SimpleFader::instance().object().parent();
  ASSERT_NE(holder, nullptr);
  Canvas* own = holder->getComponent<Canvas>();
  ASSERT_NE(own, nullptr);
  EXPECT_TRUE(own->isRootCanvas());
  EXPECT_GT(own->sortingOrder(), 1000);
  auto corners = SimpleFader::instance().rectTransform()->worldCorners();
  EXPECT_NEAR(corners[0].x, 0, 1e-3);
  EXPECT_NEAR(corners[0].y, 0, 1e-3);
  // Corners 0 and 2 are diagonal opposites, so these four checks pin the whole rectangle to the
  // 1080 by 1920 screen.
  EXPECT_NEAR(corners[2].x, 1080, 1e-3);
  EXPECT_NEAR(corners[2].y, 1920, 1e-3);
  EXPECT_FLOAT_EQ(SimpleFader::instance().FadeValue(), 1);
}

}  // namespace
}  // namespace DeziDUzadu
