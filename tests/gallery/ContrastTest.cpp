// Every text and icon of every gallery scene stands out from what lies beneath it: at rest, in the
// states that change colours (an expanded row, an open dialog, a marked field, a shown tooltip or
// toast) and, for each control the pointer can reach, while the pointer is over it and while it
// presses it. Measured from the rendered pixels (see Contrast.h). The table of the weakest marks
// is printed as it goes, for the gallery's notes.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/app/Harness.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Raycaster.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "tests/gallery/Contrast.h"
#include "tests/gallery/GalleryScenes.h"
#include "tests/gallery/Player.h"

using namespace engine;
using gallery_testing::MarkContrast;
using gallery_testing::Player;

namespace {

// A state of a scene: what brings it about from the scene's start, and whether its controls are
// to be tried under the pointer too.
struct State {
  std::string name;
  std::function<void(Player&)> act;
  bool controls = false;
};

std::vector<State> statesOf(const std::string& scene) {
  // Typed and revealed texts have played out by then, and the mock loader has not yet left.
  std::vector<State> states = {{"at rest", [](Player& p) { p.seconds(5); }, true}};
  auto add = [&](std::string name, std::function<void(Player&)> act, bool controls = false) {
    states.push_back({std::move(name), std::move(act), controls});
  };
  auto scrollTo = [](Player& p, const std::string& view, float position) {
    p.at(view).getComponent<ui::ScrollRect>()->setVerticalNormalizedPosition(position);
    p.seconds(0.2);
  };
  if (scene == "MainMenue") add("scrolled to the end", [=](Player& p) { scrollTo(p, "Canvas/Levels", 0); }, true);
  if (scene == "Menus") {
    add("Settings open", [](Player& p) { p.tap("Canvas/Menus/Home/Next"), p.seconds(1.5); }, true);
    add("Account open", [](Player& p) {
      p.tap("Canvas/Menus/Home/Next"), p.seconds(1.5), p.tap("Canvas/Menus/Settings/Next"), p.seconds(1.5);
    }, true);
  }
  if (scene == "Pager")
    for (int page = 2; page <= 4; ++page)
      add("page " + std::to_string(page), [page](Player& p) {
        for (int i = 1; i < page; ++i) p.tap("Canvas/Next"), p.seconds(1);
      });
  if (scene == "SwipeCards")
    for (int gone = 1; gone <= 5; ++gone)
      add(gone == 5 ? "every card swiped" : "card " + std::to_string(5 - gone) + " on top", [gone](Player& p) {
        for (int card = 5; card > 5 - gone; --card) {
          const Vec2 middle = screenCenterOf(p.at("Canvas/Deck/Card" + std::to_string(card)));
          p.drag(middle, middle + Vec2{420, 0});
          p.seconds(1);
        }
      }, gone == 5);
  if (scene == "Lists") {
    for (int quest = 1; quest <= 8; ++quest)
      add("quest " + std::to_string(quest) + " selected", [=](Player& p) {
        scrollTo(p, "Canvas/Quests", quest > 4 ? 0 : 1);
        p.tap("Canvas/Quests/Viewport/Content/Quest" + std::to_string(quest));
        p.seconds(1.5);
      });
    add("saved with every field marked", [](Player& p) { p.tap("Canvas/Save"), p.seconds(1); });
  }
  if (scene == "Tooltips") {
    for (const char* item : {"Apple", "Orange", "Gem", "Heart", "Shield", "Potion"})
      add(std::string(item) + "'s card shown", [item](Player& p) { p.hover(p.at(std::string("Canvas/") + item)); });
    for (int tool = 1; tool <= 5; ++tool)
      add("the hint of tool " + std::to_string(tool), [tool](Player& p) {
        p.hover(p.at("Canvas/Toolbar/Tool" + std::to_string(tool)));
      });
  }
  if (scene == "Dials")
    add("the slider's value popped up", [](Player& p) { p.press(screenCenterOf(p.at("Canvas/Charge/Slider"))); });
  if (scene == "AnimationExample")
    for (int presses = 1; presses <= 4; ++presses)
      add("after " + std::to_string(presses) + " presses", [presses](Player& p) {
        for (int i = 0; i < presses; ++i) p.tap("Canvas/Next"), p.seconds(1.5);
      });
  if (scene == "Map")
    for (int mission = 1; mission <= 4; ++mission)
      add("mission " + std::to_string(mission) + " open", [mission](Player& p) {
        p.tap("Canvas/Missions/List/Mission" + std::to_string(mission));
        p.seconds(2);
      });
  if (scene == "Loading")
    for (int step = 2; step <= 3; ++step)
      add("step " + std::to_string(step), [step](Player& p) { p.seconds(2.0 * (step - 1) + 0.5); });
  if (scene == "Modals") add("the dialog open", [](Player& p) { p.tap("Canvas/Open"), p.seconds(1); }, true);
  if (scene == "Toasts") add("a notification shown", [](Player& p) { p.tap("Canvas/Form/Show"), p.seconds(1); });
  if (scene == "Validation") {
    auto typeBoth = [](Player& p, const char* year, const char* email) {
      p.tap("Canvas/Form/Year"), p.type(year), p.tap("Canvas/Form/Email"), p.type(email), p.seconds(1);
    };
    add("both fields failing", [=](Player& p) { typeBoth(p, "18", "Someone@"); });
    add("both fields passing", [=](Player& p) { typeBoth(p, "1999", "someone@example.com"); });
  }
  return states;
}

// The controls that the pointer reaches in the scene as it is: live and usable, the first thing
// under their middle.
std::vector<std::string> reachableControls(Harness& h) {
  std::vector<ui::Selectable*> controls;
  h.scene().findObjectsByType(controls);
  std::vector<std::string> paths;
  for (ui::Selectable* c : controls) {
    if (!c->isInteractable() || !c->rectTransform()) continue;
    ui::Graphic* hit = ui::raycast(h.scene(), screenCenterOf(c->object()));
    bool within = false;
    for (SceneObject* o = hit ? &hit->object() : nullptr; o && !within; o = o->parent()) within = o == &c->object();
    if (!within) continue;
    std::string path;
    for (SceneObject* o = &c->object(); o; o = o->parent()) path = o->name() + (path.empty() ? "" : "/" + path);
    paths.push_back(path);
  }
  return paths;
}

class Contrast : public testing::TestWithParam<std::string> {
 protected:
  // Measures the marks (below `within`, or all) and reports those that stand out too little.
  void check(Harness& h, const std::string& state, const SceneObject* within = nullptr) {
    const std::vector<MarkContrast> marks = gallery_testing::measureContrast(h, within);
    const MarkContrast* weakest = nullptr;
    for (const MarkContrast& m : marks) {
      EXPECT_GE(m.ratio, m.required) << GetParam() << ", " << state << ": " << m.path << " \"" << m.what << "\"";
      if (!weakest || m.ratio / m.required < weakest->ratio / weakest->required) weakest = &m;
    }
    if (weakest)
      std::printf("| %s | %s | %zu | %.2f (%.1f) | %s \"%s\" |\n", GetParam().c_str(), state.c_str(), marks.size(),
                  weakest->ratio, weakest->required, weakest->path.c_str(), weakest->what.c_str());
  }
};

TEST_P(Contrast, EveryTextAndIconStandsOutInEveryState) {
  const std::string& scene = GetParam();
  if (scene == "Game") GTEST_SKIP() << "the game's scene is checked with the game";
  for (const State& state : statesOf(scene)) {
    std::vector<std::string> controls;
    {
      Harness h;
      Player p(h);
      ASSERT_TRUE(h.load(scene));
      p.seconds(2 * Player::kFrame);
      state.act(p);
      check(h, state.name);
      if (state.controls) controls = reachableControls(h);
    }
    for (const std::string& control : controls) {
      // Each control from the same start, so that what one does leaves the next untouched.
      Harness h;
      Player p(h);
      ASSERT_TRUE(h.load(scene));
      p.seconds(2 * Player::kFrame);
      state.act(p);
      SceneObject* target = h.scene().find(control);
      if (!target) continue;
      h.engine().input().moveMouse(screenCenterOf(*target));
      p.seconds(0.25);
      check(h, state.name + ", pointer over " + target->name(), target);
      p.press(screenCenterOf(*target));
      check(h, state.name + ", pressing " + target->name(), target);
    }
  }
}

// The measure itself, on colours whose ratio is known: light grey text on a flat dark grey (4.83:1
// as the colours stand; the weakest tenth of the strokes' cores comes a little lower), and the same
// text beneath a screen-wide backdrop, which is left out.
TEST(ContrastMeasure, FindsTheRatioOfKnownColoursAndLeavesOutWhatADialogCovers) {
  Harness h;
  ui::Image* backdrop = nullptr;
  h.build([&](Scene& s) {
    SceneObject& canvas = s.createObject("Canvas");
    canvas.makeRect();
    canvas.addComponent<ui::Canvas>();
    auto fill = [&](const char* name, Color color) -> SceneObject& {
      SceneObject& o = s.createObject(name, &canvas);
      RectTransform& r = o.makeRect();
      r.setAnchors({0, 0}, {1, 1});
      o.addComponent<ui::Image>().setColor(color);
      return o;
    };
    fill("Ground", {0x33 / 255.0f, 0x33 / 255.0f, 0x33 / 255.0f, 1}).getComponent<ui::Image>()->setRaycastTarget(false);
    SceneObject& label = s.createObject("Label", &canvas);
    label.makeRect().setSizeDelta({900, 120});
    auto& text = label.addComponent<ui::Text>();
    text.setText("Eighteen point text");
    text.setFontSize(48);
    text.setColor({0xA0 / 255.0f, 0xA0 / 255.0f, 0xA0 / 255.0f, 1});
    text.setAlignment(ui::TextAnchor::MiddleCenter);
    backdrop = fill("Backdrop", {0, 0, 0, 0.5f}).getComponent<ui::Image>();
    backdrop->object().setActive(false);
  });
  h.steps(2);
  const std::vector<MarkContrast> alone = gallery_testing::measureContrast(h);
  ASSERT_EQ(alone.size(), 1u);
  EXPECT_EQ(alone[0].path, "Canvas/Label");
  EXPECT_LE(alone[0].ratio, 4.84f);
  EXPECT_GE(alone[0].ratio, 4.4f) << "the cores of the strokes, not their blended rims";
  EXPECT_EQ(alone[0].required, gallery_testing::kTextContrast);
  backdrop->object().setActive(true);
  h.step();
  EXPECT_EQ(gallery_testing::measureContrast(h).size(), 0u) << "beneath the backdrop, out of use";
}

INSTANTIATE_TEST_SUITE_P(Gallery, Contrast, testing::ValuesIn(gallery_testing::buildListNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
