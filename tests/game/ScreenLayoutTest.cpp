// The game's screens laid out at every supported shape of phone screen: the top bar's labels
// keep apart while they pulse, and every button's text fits its button beside its icon. Boxes
// come from the laid-out text (the real fonts' measure, placed by the label's alignment), not
// from pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/PlayerController.h"
#include "game/RewardedVideoButton.h"
#include "platform/core/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/TextMeasurer.h"
#include "tests/game/GameFixture.h"

using namespace engine;
using game_testing::GameScene;
using game_testing::ScreenBox;
using game_testing::screenBoxOf;

namespace {

// The label's text on one line (as it must stand), placed in its rectangle by its alignment.
ScreenBox textBox(const ui::Text& text) {
  Rect r = text.rectTransform()->rect();
  Vec2 size = ui::textMeasurer().preferredSize(text, 0);
  Vec2 align = ui::anchorFraction(text.alignment());  // from the left and from the top
  float left = (r.width - size.x) * align.x / r.width;
  float bottom = (r.height - size.y) * (1 - align.y) / r.height;
  return screenBoxOf(text.object(), {left, bottom}, {left + size.x / r.width, bottom + size.y / r.height});
}

ScreenBox wholeScreen(GameScene& g) { return {{0, 0}, g.harness.engine().screenSize()}; }

// Phone screens from the widest to the tallest that the game supports.
struct Shape {
  const char* name;
  Vec2 size;
};
constexpr Shape kScreens[] = {
    {"3:4", {1440, 1920}}, {"9:16", {1080, 1920}}, {"9:19.5", {1080, 2340}}, {"9:21", {1080, 2520}}};

GameScene::Options onScreen(Vec2 size) {
  GameScene::Options o;
  o.screenSize = size;
  return o;
}

TEST(ScreenLayout, TheTopBarsLabelsKeepApartAtThePeakOfTheirPulseWhateverTheDigits) {
  for (const Shape& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    GameScene g(onScreen(screen.size));
    ASSERT_TRUE(g.loaded);
    g.game->StartGame();
    // The point that makes level 99 also beats the best: both labels pulse at once.
    g.game->score = 20 * 99 - 1;
    g.game->level = 98;
    g.game->IncreaseScore();
    ui::Text& score = *g.game->ScoreText;
    ui::Text& best = *g.game->_GameScreenBestScoreText;
    ui::Text& level = *g.game->levelText;
    ASSERT_TRUE(g.harness.stepUntil([&] { return best.transform().localScale().x > 1.99f; }, 60));
    ASSERT_GT(level.transform().localScale().x, 1.99f);

    struct Texts {
      std::string score, best, level;
    };
    const Texts cases[] = {{score.text(), best.text(), level.text()},
                           {"999999", "My Best: 999999", "Level: 99"},
                           {"0", "My Best: 0", "Level: 0"}};
    for (const Texts& t : cases) {
      score.setText(t.score);
      best.setText(t.best);
      level.setText(t.level);
      ScreenBox boxes[] = {textBox(score), textBox(best), textBox(level)};
      const ui::Text* labels[] = {&score, &best, &level};
      for (int i = 0; i < 3; ++i) {
        // Each label's region is the rectangle it is centred in: its parent's, or its own.
        const SceneObject* own = &labels[i]->object();
        const SceneObject& region = i == 0 ? *own : *own->parent();
        EXPECT_TRUE(boxes[i].inside(screenBoxOf(region))) << labels[i]->text() << " " << boxes[i] << " leaves its region "
                                                       << screenBoxOf(region);
        EXPECT_TRUE(boxes[i].inside(wholeScreen(g))) << labels[i]->text() << " leaves the screen";
        for (int j = i + 1; j < 3; ++j)
          EXPECT_FALSE(boxes[i].overlaps(boxes[j])) << labels[i]->text() << " " << boxes[i] << " covers "
                                                    << labels[j]->text() << " " << boxes[j];
      }
      // The top bar ends above the playfield.
      ScreenBox upper = screenBoxOf(g.player->upperboundry->object());
      for (const ScreenBox& b : boxes) EXPECT_GT(b.lo.y, upper.hi.y);
    }
  }
}

TEST(ScreenLayout, EveryButtonsTextFitsItsButtonBesideItsIcon) {
  for (const Shape& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    GameScene g(onScreen(screen.size));
    ASSERT_TRUE(g.loaded);
    g.harness.step();
    g.game->MainScreen->setActive(true);
    g.game->gameoverScreen->setActive(true);
    std::vector<ui::Button*> buttons;
    g.harness.scene().findObjectsByType<ui::Button>(buttons);
    ASSERT_GE(buttons.size(), 5u);
    for (ui::Button* button : buttons) {
      SceneObject& o = button->object();
      auto* label = o.getComponentInChildren<ui::Text>();
      ASSERT_NE(label, nullptr) << o.name();
      std::vector<std::string> texts{label->text()};
      if (auto* video = o.getComponent<RewardedVideoButton>())
        texts = {video->readyText, video->loadingText, video->unavailableText};
      ScreenBox face = screenBoxOf(o);
      EXPECT_TRUE(face.inside(wholeScreen(g))) << o.name() << " leaves the screen";
      for (const std::string& t : texts) {
        label->setText(t);
        ScreenBox box = textBox(*label);
        EXPECT_TRUE(box.inside(face)) << t << " " << box << " runs out of " << o.name() << " " << face;
        for (const char* pictureName : {"Icon", "Spinner"})
          if (SceneObject* icon = o.findChild(pictureName)) {
            EXPECT_FALSE(box.overlaps(screenBoxOf(*icon))) << t << " lies under the " << pictureName << " of " << o.name();
          }
      }
    }
  }
}

// Phones and a tablet as windows of points, with what covers their edges: a notch and a home bar on
// the tall phones.
struct Window {
  const char* name;
  Vec2 points;
  ScreenInsets insets;
};
constexpr Window kWindows[] = {
    {"9:16", {360, 640}, {}},
    {"9:19.5", {390, 844}, {0, 34, 0, 47}},
    {"9:21", {360, 840}, {0, 30, 0, 40}},
    {"3:4", {768, 1024}, {0, 20, 0, 24}},
};

ScreenBox safeArea(GameScene& g) {
  Rect safe = g.harness.engine().screen().safeArea;
  return {safe.min(), safe.max()};
}

// Every text shown, and every control, of the screen as it stands.
void expectInsideTheSafeArea(GameScene& g, const char* screen) {
  SCOPED_TRACE(screen);
  std::vector<ui::Text*> texts;
  g.harness.scene().findObjectsByType<ui::Text>(texts);
  int checked = 0;
  for (ui::Text* t : texts) {
    if (!t->isActiveAndEnabled() || t->text().empty() || t->object().name() == "BlastText") continue;
    ++checked;
    EXPECT_TRUE(textBox(*t).inside(safeArea(g))) << t->text() << " " << textBox(*t) << " leaves " << safeArea(g);
  }
  EXPECT_GT(checked, 0);
  std::vector<ui::Selectable*> controls;
  g.harness.scene().findObjectsByType<ui::Selectable>(controls);
  for (ui::Selectable* c : controls) {
    if (!c->isActiveAndEnabled()) continue;
    EXPECT_TRUE(screenBoxOf(c->object()).inside(safeArea(g))) << c->object().name() << " leaves the safe area";
  }
}

// The screen takes the window's shape, so that no band is left: the picture is the window's shape
// and its top and bottom rows are the game's background, not black. Every text and control keeps
// to the safe area, on the title, during a run and at the game over.
TEST(ScreenLayout, TheScreenFillsEveryShapeAndTheTextsKeepToItsSafeArea) {
  for (const Window& w : kWindows) {
    SCOPED_TRACE(w.name);
    GameScene g;
    g.harness.setWindow(w.points, w.insets);
    ASSERT_TRUE(g.harness.load("Game"));
    g.game = g.harness.scene().findFirstObjectByType<GameController>();
    g.harness.steps(2);
    expectInsideTheSafeArea(g, "title");
    Bitmap shot = g.harness.picture();
    ASSERT_GT(shot.width, 0);
    EXPECT_NEAR(static_cast<float>(shot.height) / static_cast<float>(shot.width), w.points.y / w.points.x, 0.002f);
    for (int y : {0, shot.height - 1}) {
      int black = 0;
      for (int x = 0; x < shot.width; ++x) {
        const std::uint8_t* p = shot.pixel(x, y);
        black += p[0] < 8 && p[1] < 8 && p[2] < 8;
      }
      EXPECT_EQ(black, 0) << "black pixels in row " << y;
    }
    g.game->StartGame();
    g.harness.steps(30);
    expectInsideTheSafeArea(g, "run");
    g.game->GameOver();
    g.harness.steps(60);
    expectInsideTheSafeArea(g, "game over");
  }
}

// Where a letterbox used to leave a band, above and below the 9:16 part of a tall phone, a press
// holds the craft as anywhere else.
TEST(ScreenLayout, APressAtTheEdgeOfATallScreenHolds) {
  GameScene g;
  g.harness.setWindow({390, 844}, {0, 34, 0, 47});
  ASSERT_TRUE(g.harness.load("Game"));
  g.game = g.harness.scene().findFirstObjectByType<GameController>();
  g.player = g.harness.scene().findFirstObjectByType<PlayerController>();
  g.game->StartGame();
  g.harness.steps(5);
  Vec2 screen = g.harness.engine().screenSize();
  for (Vec2 at : {Vec2{screen.x * 0.5f, screen.y - 4}, Vec2{screen.x * 0.5f, 4}, Vec2{4, screen.y * 0.5f}}) {
    g.harness.pointerDown(at);
    g.harness.steps(2);
    EXPECT_FLOAT_EQ(std::abs(g.player->speed), 400) << at.x << ", " << at.y;
    g.harness.pointerUp();
    g.harness.steps(2);
    EXPECT_FLOAT_EQ(std::abs(g.player->speed), 1200);
  }
}

}  // namespace
