/*
 * Flies the craft through the loaded game and checks its speed, size, bounces, collisions and
 * pickups, and the burst it sets off. Most tests start a run, feed input or place an object on the
 * craft, step some frames and then read the result from the controller, the score or the list of
 * sounds started. A frame lasts a sixtieth of a second, so frame counts stand for times.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/Blast.h"
#include "game/Drifter.h"
#include "platform/audio/AudioService.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "tests/game/GameFixture.h"

using namespace engine;
using namespace rebound;
using game_testing::GameScene;

namespace {

float craftY(GameScene& g) { return g.player->transform().position().y; }

TEST(PlayerController, HoldingSlowsTheCraftToAThirdAndGrowsIt) {
  GameScene g;
  ASSERT_TRUE(g.loaded);
  g.game->StartGame();
  // Two frames go by before the height is noted, here and after the touch, so that the measured
  // stretch holds one speed only.
  g.harness.steps(2);
  float y0 = craftY(g);
  g.harness.steps(6);
  // Six frames are 0.1 s: a move of 120 units gives 1200 a second, and 40 units under a hold give
  // 400. The sign is dropped because the craft may be going down.
  EXPECT_NEAR(std::fabs(craftY(g) - y0) / 0.1f, 1200, 1);
  g.harness.engine().input().touchDown(0, {540, 900});
  g.harness.steps(2);
  y0 = craftY(g);
  g.harness.steps(6);
  EXPECT_NEAR(std::fabs(craftY(g) - y0) / 0.1f, 400, 1);
  g.harness.steps(60);
  EXPECT_GT(g.player->transform().localScale().x, 1.6f);
  g.harness.engine().input().touchUp(0, {540, 900});
  g.harness.steps(240);  // every frame eases on towards 1 from where the scale stands
  EXPECT_NEAR(g.player->transform().localScale().x, 1, 0.01);
}

TEST(PlayerController, APressThatStartsOnTheMusicButtonIsNotAHoldOfTheScreen) {
  // One body serves both devices. The mouse must be moved to the spot before its button goes down
  // and is released where it stands, while a finger gives its place both times.
  struct Press {
    const char* name;
    std::function<void(InputState&, Vec2)> down, up;
  };
  const Press presses[] = {
      {"mouse", [](InputState& in, Vec2 at) { in.moveMouse(at), in.pressMouse(0); },
       [](InputState& in, Vec2) { in.releaseMouse(0); }},
      {"finger", [](InputState& in, Vec2 at) { in.touchDown(0, at); }, [](InputState& in, Vec2 at) { in.touchUp(0, at); }},
  };
  for (const Press& press : presses) {
    SCOPED_TRACE(press.name);
    GameScene g;
    ASSERT_TRUE(g.loaded);
    g.game->StartGame();
    g.harness.steps(2);
    SceneObject& music = g.game->toggleMusic->object();
    InputState& input = g.harness.engine().input();
    press.down(input, screenCenterOf(music));
    for (int frame = 0; frame < 30; ++frame) {
      g.harness.step();
      // Checked on each frame, since a hold noticed for a moment and then dropped would not show
      // at the end.
      ASSERT_EQ(std::fabs(g.player->speed), 1200) << "frame " << frame << " of the press";
    }
    EXPECT_NEAR(g.player->transform().localScale().x, 1, 1e-4);
    press.up(input, screenCenterOf(music));
    g.harness.step();
    EXPECT_TRUE(g.game->toggleMusic->isOn()) << "the tap still works the button";
    // The same press on the free screen holds it.
    press.down(input, {540, 900});
    g.harness.steps(2);
    // The speed changes sign with the direction of flight, so only its size tells a hold from free
    // flight.
    EXPECT_EQ(std::fabs(g.player->speed), 400);
    press.up(input, {540, 900});
  }
}

TEST(PlayerController, ABounceReversesScoresPingsAndRecoloursTheBoundaryAhead) {
  GameScene g;
  ASSERT_TRUE(g.loaded);
  g.game->StartGame();
  Color upper = g.player->upperboundry->color(), lower = g.player->lowerBoundry->color();
  auto& started = currentAudio()->silentOutput()->started();
  // The list of sounds keeps growing; its length now marks where the sounds of this bounce begin.
  // The search works out its start from this index afterwards, because growth may move the
  // elements.
  std::size_t before = started.size();
  ASSERT_TRUE(g.harness.stepUntil([&] { return g.game->score == 1; }, 120));
  EXPECT_TRUE(std::any_of(started.begin() + before, started.end(), [](const auto& s) { return s.clip == "pingSound"; }));
  // The craft started along its local up axis (down the screen) and bounced off the lower
  // boundary: it now moves against its up axis, towards the upper boundary, which changed.
  EXPECT_LT(g.player->speedMain, 0);
  EXPECT_FALSE(g.player->upperboundry->color() == upper);
  EXPECT_TRUE(g.player->lowerBoundry->color() == lower);
  Color c = g.player->upperboundry->color();
  // A new colour is made of whole hundredths: 0.37 times 100 is 37 but for float error, while
  // 0.375 would fail.
  for (float channel : {c.r, c.g, c.b}) EXPECT_NEAR(channel * 100, std::round(channel * 100), 1e-3);
  EXPECT_EQ(c.a, 1);
  // This trip crosses the whole field and the first did not, hence the longer limit of three
  // seconds.
  ASSERT_TRUE(g.harness.stepUntil([&] { return g.game->score == 2; }, 180));
  EXPECT_GT(g.player->speedMain, 0);
  EXPECT_FALSE(g.player->lowerBoundry->color() == lower);
}

TEST(PlayerController, AnEnemyEndsTheRunUnlessPoweredWhenItBurstsForEight) {
  GameScene g;
  ASSERT_TRUE(g.loaded);
  g.game->StartGame();
  g.harness.step();
  // Copies the template whose name starts with "$" under the craft's own parent and puts it on the
  // craft, so that the next frame brings the contact.
  auto hit = [&](const char* templateName) {
    SceneObject& enemy = g.harness.scene().instantiate(*g.harness.scene().find(std::string("$") + templateName),
                                                       g.player->object().parent());
    enemy.transform().setPosition(g.player->transform().position());
    g.harness.step();
  };
  g.player->startRoutine(g.player->PowerUpPlayer());
  // Noted after the power-up begins and just before the hit, so the difference is the burst's
  // eight points alone.
  int score = g.game->score;
  hit("Enemy1");
  EXPECT_TRUE(g.game->GameStarted);
  EXPECT_EQ(g.game->score, score + 8);
  EXPECT_TRUE(g.player->blastObject->activeSelf());
  EXPECT_EQ(currentAudio()->silentOutput()->started().back().clip, "BlastSound");
  // Eleven seconds outlast the power-up. Bounces may score meanwhile, so the score is not compared
  // again after this.
  g.harness.steps(60 * 11);  // the power-up ends
  hit("Enemy2");
  EXPECT_FALSE(g.game->GameStarted);
  EXPECT_TRUE(g.game->gameoverScreen->activeSelf());
  EXPECT_EQ(g.player->speedMain, 0);
  EXPECT_EQ(currentAudio()->silentOutput()->started().back().clip, "gameOverSound");
  // The craft's image is checked one frame after the contact and not within the same frame.
  g.harness.step();
  EXPECT_FALSE(g.player->getComponent<ui::Image>()->enabled()) << "the craft is no longer drawn";
}

TEST(PlayerController, PickupsCountOnlyDuringARunAndEveryContactIsLogged) {
  GameScene g;
  ASSERT_TRUE(g.loaded);
  SceneObject& pickup = g.harness.scene().instantiate(*g.harness.scene().find("$ScorePickup"), g.player->object().parent());
  // Without a speed the pickup stays on the craft for both frames; the second pickup needs one
  // frame only and keeps its speed.
  pickup.getComponent<Drifter>()->speed = 0;
  pickup.transform().setPosition(g.player->transform().position());
  g.harness.steps(2);
  EXPECT_TRUE(g.harness.logContains("ScorePickup"));
  EXPECT_EQ(g.game->score, 0) << "no run: nothing but the log";
  g.game->StartGame();
  SceneObject& second = g.harness.scene().instantiate(*g.harness.scene().find("$ScorePickup"), g.player->object().parent());
  second.transform().setPosition(g.player->transform().position());
  g.harness.step();
  // The five points come from the second pickup alone; the one met before the run adds nothing
  // later.
  EXPECT_EQ(g.game->score, 5);
  EXPECT_EQ(g.game->ScoreText->text(), "0") << "the label waits for the next point";
}

TEST(Blast, ActivatingItAgainWhileShowingDoesNotRestartTheBurst) {
  GameScene g;
  ASSERT_TRUE(g.loaded);
  SceneObject& blast = *g.player->blastObject;
  auto* effect = blast.getComponent<Blast>();
  blast.setActive(true);
  g.harness.steps(20);
  Vec3 piece = effect->AllObjects[0]->transform().localPosition();
  // The piece must be well away from the centre by now, or a restart would hardly show in its
  // distance.
  EXPECT_GT(piece.length(), 100);
  blast.setActive(true);  // already active: nothing happens
  g.harness.step();
  // A restarted burst would have its pieces near the centre again, closer than the distance noted
  // before.
  EXPECT_GE(effect->AllObjects[0]->transform().localPosition().length(), piece.length());
  // 20, 1 and 22 frames make 43, about 0.72 s. Had the second activation restarted the burst, only
  // 23 frames (0.38 s) would have passed and it would still be showing.
  g.harness.steps(22);  // 0.7 s after the first activation
  EXPECT_FALSE(blast.activeSelf());
  // 0.7 s into 1 s eased tweens towards points on the circle of radius 1000.
  for (const auto& p : effect->AllObjects) EXPECT_NEAR(p->transform().localPosition().length(), 910, 60);
}

}  // namespace
