/*
 * Drives a level change from button click to loaded scene: the click goes up the hierarchy to a
 * changer, which fades the screen through the shared fader and then loads the level. The scene
 * builder is replaced by one that records the level's name and whether the tween manager still
 * existed. Since a level change replaces the scene, the menu has to be loaded anew before another
 * click.
 */
#include "ui/foundation/FadingLevelChanger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Hierarchy.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tests/ui/foundation/UiSceneFixture.h"
#include "tween/TweenManager.h"
#include "ui/foundation/SimpleFader.h"

namespace DeziDUzadu {
namespace {

// A level button as level menus make them: a click asks the nearest receiver above it for the
// level, by name when it has one.
struct LevelButton : engine::Component {
  int levelID = -1;
  std::string levelname;

  // The listener is attached when the component starts, so the Button must already be on the
  // object and a frame must pass before the first click.
  void onStart() override {
    getComponent<engine::ui::Button>()->onClick.addListener([this] {
      engine::executeUp<ILevelChangeRequest>(&object(), [this](ILevelChangeRequest& receiver) {
        if (levelname.empty()) receiver.changeLevelTo(levelID);
        else receiver.changeLevelTo(levelname);
      });
    });
  }
};

class FadingLevelChangerTest : public UiSceneFixture {
 protected:
  void SetUp() override {
    f.engine().scenes().setBuildList({{0, "Menu", ""}, {1, "Forest", ""}, {3, "Desert", ""}});
    f.engine().scenes().setBuilder([this](engine::Scene&, const engine::BuildEntry& entry) {
      loaded.push_back(entry.name);
      tweenManagerAtLoad = TweenManager::HasInstance();
      return true;
    });
  }
  void loadLevelMenu() {
    load([&](engine::Scene&) {
      SceneObject& levels = panel("Levels");
      changer = &levels.addComponent<FadingLevelChanger>();
      button = &addButton("Level", &levels);
      stray = &addButton("Stray", nullptr);
      // Confined to the lowest tenth of both axes, the stray button gets the click at (20, 20) and
      // leaves (540, 960) to the level button.
      stray->object().rectTransform()->setAnchors({0, 0}, {0.1f, 0.1f});
    });
    frames(1);
  }
  using SceneObject = engine::SceneObject;
  LevelButton& addButton(const std::string& name, SceneObject* parent) {
    SceneObject& o = panel(name, parent);
    o.addComponent<engine::ui::Image>();
    o.addComponent<engine::ui::Button>();
    return o.addComponent<LevelButton>();
  }

  FadingLevelChanger* changer = nullptr;
  LevelButton* button = nullptr;
  LevelButton* stray = nullptr;
  std::vector<std::string> loaded;
  // Starts as true so that a false can only come from a builder call that found no manager.
  bool tweenManagerAtLoad = true;
};

struct RequestCase {
  int levelID;
  const char* levelname;
  EasingTypes easing;
  float halfway;
  const char* loads;
};

TEST_F(FadingLevelChangerTest, AButtonBelowFadesTheScreenToBlackThenTheLevelLoadsWithoutTheTweenManager) {
  // The second case gives both an id and a name: Forest loads, not level 3, and a quadratic
  // ease-in is at 0.5 * 0.5 = 0.25 halfway.
  const std::vector<RequestCase> cases = {
      {3, "", EasingTypes::Linear, 0.5f, "Desert"},
      {3, "Forest", EasingTypes::QuadraticIn, 0.25f, "Forest"},
  };
  for (const RequestCase& c : cases) {
    SCOPED_TRACE(c.loads);
    loadLevelMenu();
    button->levelID = c.levelID;
    button->levelname = c.levelname;
    changer->easing = c.easing;
    click({540, 960});
    seconds(0.35 - 1 * dt);  // the click's release frame was the first of the fade
    EXPECT_NEAR(SimpleFader::instance().FadeValue(), c.halfway, 0.03);
    // With the release frame this adds up to 0.7 s less two frames, so the three frames after it
    // cross the end of the fade.
    seconds(0.35 - 2 * dt);
    EXPECT_TRUE(loaded.empty()) << "still fading";
    frames(3);
    EXPECT_EQ(loaded, (std::vector<std::string>{c.loads}));
    EXPECT_FALSE(tweenManagerAtLoad);
    EXPECT_EQ(f.scene().name(), c.loads);
    EXPECT_FALSE(SimpleFader::HasInstance()) << "the new level has no fader yet";
    loaded.clear();
  }
}

TEST_F(FadingLevelChangerTest, AButtonWithNoReceiverAboveChangesNothing) {
  loadLevelMenu();
  click({20, 20});
  seconds(1);
  EXPECT_TRUE(loaded.empty());
  EXPECT_FALSE(SimpleFader::HasInstance());
}

TEST_F(FadingLevelChangerTest, ALevelOutsideTheBuildListIsReportedAfterTheFade) {
  loadLevelMenu();
  // The build list holds 0, 1 and 3, so 7 has nothing to load.
  changer->changeLevelTo(7);
  seconds(1);
  EXPECT_TRUE(f.log().contains("Scene 7 is not in the build list"));
  EXPECT_TRUE(loaded.empty());
}

}  // namespace
}  // namespace DeziDUzadu
