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
  layGalleryReturnOverGame(h.engine());
  h.engine().scenes().loadScene("Game");
  ASSERT_TRUE(h.stepUntil([&] { return h.scene().name() == "Game"; }, 5));
  h.steps(10);
  const engine::SceneObject* back = h.scene().find("GalleryReturn/Back");
  ASSERT_TRUE(back);
  const engine::Vec2 at = engine::screenCenterOf(*back);
  h.engine().input().touchDown(0, at);
  h.step();
  h.engine().input().touchUp(0, at);
  EXPECT_TRUE(h.stepUntil([&] { return h.scene().name() == "MainMenue"; }, 120));
  h.engine().scenes().loadScene("Game");
  ASSERT_TRUE(h.stepUntil([&] { return h.scene().name() == "Game"; }, 5));
  EXPECT_TRUE(h.scene().find("GalleryReturn/Back")) << "each time the game opens";
  for (const std::string& line : h.logLines()) EXPECT_EQ(line.find("GalleryReturn"), std::string::npos) << line;
}

TEST(GalleryReturn, OtherScenesAreBuiltAsTheyAre) {
  Harness h;
  ASSERT_TRUE(h.load("MainMenue"));
  layGalleryReturnOverGame(h.engine());
  h.engine().scenes().loadScene("Validation");
  ASSERT_TRUE(h.stepUntil([&] { return h.scene().name() == "Validation"; }, 5));
  EXPECT_FALSE(h.scene().find("GalleryReturn"));
}

}  // namespace
