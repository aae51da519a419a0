/*
 * Checks a component that shows one of two sprites on an image according to the state of a toggle.
 * It has to pick the sprite once at the start and again on each change, which the first test
 * drives through real mouse input. The second covers the ends of its life: references that were
 * never set, and a listener that must go when the component does.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "tests/ui/text/TextFixture.h"
#include "ui/text/SpriteSwapToggle.h"

using namespace text_test;
using DeziDUzadu::SpriteSwapToggle;

namespace {

class SpriteSwapToggleTest : public TextFixture {
 protected:
  void click(Vec2 p) {
    f.engine().input().moveMouse(p);
    f.engine().input().pressMouse(0);
    frames(1);
    f.engine().input().releaseMouse(0);
    frames(1);
  }
};

TEST_F(SpriteSwapToggleTest, ShowsThePictureOfTheToggleStateFromTheStartAndAfterEachClick) {
  Image* icon = nullptr;
  load([&](Scene&) {
    SceneObject& music = box("Music", {100, 100, 120, 120});
    music.addComponent<Image>();
    // Switched on without a notification and before the swapper exists, so the first picture can
    // only come from the swapper reading the state at its start.
    music.addComponent<Toggle>().setIsOnWithoutNotify(true);
    icon = &box("Icon", {10, 10, 100, 100}, &music).addComponent<Image>();
    setSceneFields(music.addComponent<SpriteSwapToggle>(),
              R"({"toggle": "/Canvas/Music", "toggleImage": "/Canvas/Music/Icon",
                  "OnSprite": "pictures/iconMusicOn.png", "OffSprite": "pictures/iconMusicOff.png"})");
  });
  EXPECT_EQ(icon->sprite().path(), "pictures/iconMusicOn.png");
  // The point lies on the icon, which covers the middle of its parent, so the click also has to
  // reach the toggle beneath it.
  click({160, 160});
  EXPECT_EQ(icon->sprite().path(), "pictures/iconMusicOff.png");
  click({160, 160});
  EXPECT_EQ(icon->sprite().path(), "pictures/iconMusicOn.png");
}

TEST_F(SpriteSwapToggleTest, ADestroyedSwapperNoLongerListensAndAMissingToggleIsOneLogLine) {
  Toggle* toggle = nullptr;
  load([&](Scene& s) {
    SceneObject& music = box("Music", {100, 100, 120, 120});
    music.addComponent<Image>();
    toggle = &music.addComponent<Toggle>();
    setSceneFields(music.addComponent<SpriteSwapToggle>(), R"({"toggle": "/Canvas/Music", "toggleImage": "/Canvas/Music"})");
    s.createObject("Lonely").addComponent<SpriteSwapToggle>();
  });
  EXPECT_EQ(f.log().lines(),
            std::vector<std::string>{"SpriteSwapToggle on 'Lonely': its toggle or image is not set, so nothing swaps"});
  scene->destroy(*scene->find("Canvas/Music")->getComponent<SpriteSwapToggle>());
  frames(1);
  // The toggle outlives the swapper, so a listener left behind would be called here on a destroyed
  // component.
  toggle->setIsOn(true);
  EXPECT_EQ(toggle->onValueChanged.listenerCount(), 0u);
}

}  // namespace
