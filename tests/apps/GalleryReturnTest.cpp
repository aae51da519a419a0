// The gallery's Back button laid over the game: a finger takes it back to the menu.
#include "apps/GalleryReturn.h"

#include <gtest/gtest.h>

#include "platform/app/Harness.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace {

using engine::Harness;

TEST(GalleryReturn, TheGameOpenedFromTheGalleryGoesBackToTheMenuByItsBackButton) {
  Harness h;
  ASSERT_TRUE(h.load("MainMenue"));
  // Called once, before the game is opened; the second opening below relies on the same call still
  // being in effect.
  layGalleryReturnOverGame(h.engine());
  h.engine().scenes().loadScene("Game");
  ASSERT_TRUE(h.stepUntil([&] { return h.scene().name() == "Game"; }, 5));
  h.steps(10);
  const engine::SceneObject* back = h.scene().find("GalleryReturn/Back");
  ASSERT_TRUE(back);
  const engine::Vec2 at = engine::screenCenterOf(*back);
  h.engine().input().touchDown(0, at);
  // The step between down and up lets a frame see the finger pressed. The release is handled by
  // the steps that stepUntil runs next.
  h.step();
  h.engine().input().touchUp(0, at);
  EXPECT_TRUE(h.stepUntil([&] { return h.scene().name() == "MainMenue"; }, 120));
  // Opens the game a second time without laying the button again, to show that it is not used up
  // by the first visit.
  h.engine().scenes().loadScene("Game");
  ASSERT_TRUE(h.stepUntil([&] { return h.scene().name() == "Game"; }, 5));
  EXPECT_TRUE(h.scene().find("GalleryReturn/Back")) << "each time the game opens";
  // No log line may mention the button's objects, so a problem logged under that name fails the
  // test even when the navigation worked.
  for (const std::string& line : h.logLines()) EXPECT_EQ(line.find("GalleryReturn"), std::string::npos) << line;
}

// A finger on each of the game's own buttons reaches it, not the Back button above it: PLAY starts a
// run and the pause button pauses it, on every shape of screen.
TEST(GalleryReturn, TheGamesOwnButtonsStayWithinReach) {
  // Width over height runs from 0.45 (360 x 800) to 0.75 (768 x 1024), so a layout that only
  // clears the buttons on narrow screens is caught.
  for (const engine::Vec2 window : {engine::Vec2{390, 844}, {360, 800}, {540, 960}, {768, 1024}}) {
    // A new harness for each window, so that no run or pause state carries over, with the size set
    // before the first scene loads.
    Harness h;
    h.setWindow(window);
    ASSERT_TRUE(h.load("MainMenue"));
    layGalleryReturnOverGame(h.engine());
    h.engine().scenes().loadScene("Game");
    ASSERT_TRUE(h.stepUntil([&] { return h.scene().name() == "Game"; }, 5));
    h.steps(10);
    // The order matters: the pause button must be active when its turn comes, which the assertion
    // below checks after PLAY has been touched and 30 steps have passed.
    for (const char* button : {"Canvas/MainScreen/Content/PlayButton", "Canvas/Playfield/GameScreen/PauseButton"}) {
      const engine::SceneObject* object = h.scene().find(button);
      ASSERT_TRUE(object && object->activeInHierarchy()) << button;
      const engine::Vec2 at = engine::screenCenterOf(*object);
      h.engine().input().touchDown(0, at);
      h.step();
      h.engine().input().touchUp(0, at);
      h.steps(30);
    }
    // Still being in the game shows that neither touch landed on Back, which would have led to the
    // menu; the paused screen below shows that the second touch reached its button.
    EXPECT_EQ(h.scene().name(), "Game") << window.x << " x " << window.y;
    const engine::SceneObject* paused = h.scene().find("Canvas/PausedScreen");
    EXPECT_TRUE(paused && paused->activeInHierarchy()) << window.x << " x " << window.y;
  }
}

// The button is laid exactly as in the tests above, but a different scene is opened, and no
// GalleryReturn object may appear in it.
TEST(GalleryReturn, OtherScenesAreBuiltAsTheyAre) {
  Harness h;
  ASSERT_TRUE(h.load("MainMenue"));
  layGalleryReturnOverGame(h.engine());
  h.engine().scenes().loadScene("Validation");
  ASSERT_TRUE(h.stepUntil([&] { return h.scene().name() == "Validation"; }, 5));
  EXPECT_FALSE(h.scene().find("GalleryReturn"));
}

}  // namespace
