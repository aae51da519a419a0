// Every scene of the build list, loaded headless and played with random pointer input, writes no
// fault to the log; every demonstration scene leads back to the menu, and the menu's entries
// open the scenes they are named after.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/app/Harness.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "tests/gallery/GalleryScenes.h"
#include "ui/items/LevelChangeButton.h"
#include "ui/items/LevelItem.h"

using namespace engine;
using gallery_testing::buildListNames;
using gallery_testing::reportsFault;

namespace {

// Five seconds of play at 60 frames a second.
constexpr int kFrames = 300;
const std::string kMenu = "MainMenue";

// A player's finger at random: presses somewhere, drags about, lets go; between presses the
// pointer wanders (hovering).
class RandomPointer {
 public:
  // The seed fixes the whole sequence of actions, so a failing run can be repeated.
  explicit RandomPointer(std::uint32_t seed) : random_(seed) {}

  // Called once a frame and does at most one thing. With the finger up, 10% of calls press, 18%
  // (0.2 of the other 90%) only move, and the rest do nothing. With it down, 20% release, 56% drag
  // and 24% hold still, so a press lasts about five calls on average.
  void feed(InputState& input) {
    if (!down_) {
      if (chance(0.1)) {
        at_ = {uniform(0, 1080), uniform(0, 1920)};
        // The move comes before the press, so that the press lands at the new place.
        input.moveMouse(at_);
        input.pressMouse(0);
        down_ = true;
      } else if (chance(0.2)) {
        at_ = {uniform(0, 1080), uniform(0, 1920)};
        input.moveMouse(at_);
      }
      return;
    }
    if (chance(0.2)) {
      input.releaseMouse(0);
      down_ = false;
    } else if (chance(0.7)) {
      // A drag wanders up to 140 pixels along each axis and is held within the 1080 by 1920
      // screen.
      at_ = {std::clamp(at_.x + uniform(-140, 140), 0.0f, 1079.0f), std::clamp(at_.y + uniform(-140, 140), 0.0f, 1919.0f)};
      input.moveMouse(at_);
    }
  }

 private:
  // Each call draws from the shared generator, so adding or reordering calls changes the play in
  // every scene.
  bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
  float uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }

  std::mt19937 random_;
  Vec2 at_;
  bool down_ = false;
};

// Returns the lines and not just a count, so that a failed comparison with an empty list prints
// the faults themselves.
std::vector<std::string> faultsIn(const Harness& h) {
  std::vector<std::string> faults;
  std::copy_if(h.logLines().begin(), h.logLines().end(), std::back_inserter(faults), reportsFault);
  return faults;
}

// The pointers belong to the scene loaded now; fetch them again after another load.
template <class T>
std::vector<T*> all(Harness& h) {
  std::vector<T*> found;
  h.scene().findObjectsByType<T>(found);
  return found;
}

bool reachesMenu(Harness& h) {
  // Allows two seconds for the change of scene, ends early once the menu is loaded, and gives
  // false if it is not.
  return h.stepUntil([&] { return h.scene().name() == kMenu; }, 120);
}

class EveryScene : public testing::TestWithParam<std::string> {};

TEST_P(EveryScene, PlaysWithRandomPointerInputWithoutAFault) {
  Harness h;
  ASSERT_TRUE(h.load(GetParam())) << testing::PrintToString(h.logLines());
  // Seeding from the name gives scenes their own play, which stays the same between runs with the
  // same standard library.
  RandomPointer finger(static_cast<std::uint32_t>(std::hash<std::string>{}(GetParam())));
  for (int frame = 1; frame <= kFrames; ++frame) {
    finger.feed(h.engine().input());
    h.step();
    // Draws five times in a run, at frames 60, 120, 180, 240 and 300, since stepping alone would
    // not bring out drawing faults.
    if (frame % 60 == 0) h.renderOffscreen();  // drawing reports its faults too (fonts, pictures)
  }
  EXPECT_EQ(faultsIn(h), std::vector<std::string>{});
}

TEST_P(EveryScene, OffersAWayBackToTheMenu) {
  if (GetParam() == "Game" || GetParam() == kMenu) GTEST_SKIP() << "the game and the menu itself";
  Harness h;
  ASSERT_TRUE(h.load(GetParam()));
  h.steps(2);
  const std::size_t buttons = all<DeziDUzadu::LevelChangeButton>(h).size();
  ASSERT_GT(buttons, 0u) << "no level button in " << GetParam();
  bool back = false;
  // Each button in a fresh copy of the scene, clicked as a player would, until one leads back.
  for (std::size_t i = 0; i < buttons && !back; ++i) {
    // The previous click may have left the scene or changed it, so it is loaded again and the
    // buttons are searched anew. Index i relies on the search giving the same order after each
    // load.
    ASSERT_TRUE(h.load(GetParam()));
    h.steps(2);
    h.click(all<DeziDUzadu::LevelChangeButton>(h)[i]->object());
    back = reachesMenu(h);
  }
  EXPECT_TRUE(back) << GetParam() << " has no reachable button that loads " << kMenu;
}

TEST_P(EveryScene, EscapeGoesBackToTheMenu) {
  if (GetParam() == "Game" || GetParam() == kMenu) GTEST_SKIP() << "the program itself handles these";
  Harness h;
  ASSERT_TRUE(h.load(GetParam()));
  h.steps(2);
  h.key(KeyCode::Escape);
  EXPECT_TRUE(reachesMenu(h)) << GetParam();
}

// The scene name becomes part of the test name. GoogleTest accepts only letters, digits and
// underscores there and no duplicates, which limits the names in the build list.
INSTANTIATE_TEST_SUITE_P(Gallery, EveryScene, testing::ValuesIn(buildListNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(MainMenu, ListsEveryOtherSceneAndEachEntryOpensItsScene) {
  const std::vector<std::string> names = buildListNames();
  Harness h;
  ASSERT_TRUE(h.load(kMenu));
  // Holds names and not components, because the loop below replaces the menu scene again and
  // again.
  std::set<std::string> listed;
  for (auto* item : all<DeziDUzadu::LevelItem>(h)) listed.insert(item->object().name());
  // Compared as sets, so the order of the menu's entries doesn't matter. A scene added to the
  // build list without an entry fails here, and so does an entry without a scene.
  std::set<std::string> expected(names.begin(), names.end());
  expected.erase("Game");
  expected.erase(kMenu);
  EXPECT_EQ(listed, expected);

  for (const std::string& name : listed) {
    // The entry before this one led away from the menu, so it has to be loaded again.
    ASSERT_TRUE(h.load(kMenu));
    h.step();
    SceneObject* entry = h.scene().find("Canvas/Levels/Viewport/Content/" + name);
    ASSERT_NE(entry, nullptr) << name;
    // Invoked rather than clicked: most entries lie below the fold of the scroll view.
    entry->getComponent<ui::Button>()->onClick.invoke();
    EXPECT_TRUE(h.stepUntil([&] { return h.scene().name() == name; }, 120)) << "the entry " << name;
  }
  // One harness makes the whole tour, so this covers the log of the menu and of the scenes opened
  // from it.
  EXPECT_EQ(faultsIn(h), std::vector<std::string>{});
}

TEST(MainMenu, KeepsItsScrollPositionAfterAScenesBack) {
  Harness h;
  ASSERT_TRUE(h.load(kMenu));
  h.steps(3);
  auto* levels = h.scene().find("Canvas/Levels")->getComponent<ui::ScrollRect>();
  // 0 is the bottom of the scroll range and 1 the top, so a menu that came back at its top would
  // fail the check at the end.
  levels->setVerticalNormalizedPosition(0);  // scrolled to the last entry
  h.steps(2);
  h.scene().find("Canvas/Levels/Viewport/Content/Toasts")->getComponent<ui::Button>()->onClick.invoke();
  ASSERT_TRUE(h.stepUntil([&] { return h.scene().name() == "Toasts"; }, 120));
  h.steps(2);
  h.click(*h.scene().find("Canvas/TitleBar/Back"));
  ASSERT_TRUE(reachesMenu(h));
  h.steps(3);
  // The scroll view is looked up again, since levels pointed into the menu that was unloaded on
  // the way to Toasts.
  EXPECT_NEAR(h.scene().find("Canvas/Levels")->getComponent<ui::ScrollRect>()->verticalNormalizedPosition(), 0, 1e-3);
}

TEST(MainMenu, ItsPlayButtonStartsTheGame) {
  Harness h;
  ASSERT_TRUE(h.load(kMenu));
  h.steps(2);
  h.click(*h.scene().find("Canvas/Header/PlayGame"));
  EXPECT_TRUE(h.stepUntil([&] { return h.scene().name() == "Game"; }, 120));
}

// The pair to watch is "is missing" against "is not ready yet": the last line contains the fault
// word "not " and passes only because its opening is listed as advertising news, which is tested
// first.
TEST(FaultRule, TellsFaultsFromNews) {
  struct Case {
    const char* line;
    bool fault;
  };
  for (const Case& c : {Case{"scenes/X.json: /objects/0: unknown field 'colour' of Image", true},
                        Case{"Sprite 'pictures/nope.png' is missing", true},
                        Case{"Routine stopped by an error: boom", true},
                        Case{"audio: cannot load 'sounds/x.wav'", true},
                        Case{"There is already a ToolTip with name Info", true},
                        Case{"Screenshot written to /tmp/x.png", false},
                        Case{"Requesting Rewarded Ad.", false},
                        Case{"Interstitial ad is not ready yet", false}})
    EXPECT_EQ(reportsFault(c.line), c.fault) << c.line;
}

}  // namespace
