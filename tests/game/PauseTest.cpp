// Pausing a run, and the beat of readiness before a run goes on: Escape, the pause button, the
// player turning away and a phone turned on its side pause it; nothing of the game moves while it
// is paused or getting ready, and it goes on from where it stood.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/PauseControl.h"
#include "tests/game/GameFixture.h"

using namespace engine;
using game_testing::GameScene;

namespace {

struct PausableRun {
  PausableRun() {
    if (!g.loaded) return;
    pause = g.harness.scene().findFirstObjectByType<rebound::PauseControl>();
    g.game->StartGame();
    g.harness.steps(10);
  }
  float craftY() const { return g.player->transform().position().y; }
  bool moves() {
    float before = craftY();
    g.harness.steps(3);
    return craftY() != before;
  }
  bool cardShown() const { return pause->pausedCard->activeInHierarchy(); }

  GameScene g;
  rebound::PauseControl* pause = nullptr;
};

TEST(Pause, EscapePausesTheRunAndASecondEscapeResumesItAfterAReadyBeat) {
  PausableRun r;
  ASSERT_TRUE(r.g.loaded && r.pause);
  EXPECT_TRUE(r.pause->pauseButton->activeSelf());
  r.g.harness.key(KeyCode::Escape);
  EXPECT_TRUE(r.cardShown());
  EXPECT_FALSE(r.pause->pauseButton->activeSelf());
  EXPECT_TRUE(r.g.game->GameStarted) << "paused, not over";
  r.g.harness.steps(120);
  EXPECT_FALSE(r.moves());
  r.g.harness.key(KeyCode::Escape);
  EXPECT_FALSE(r.cardShown());
  EXPECT_TRUE(r.pause->gettingReady());
  EXPECT_TRUE(r.pause->readyLabel->object().activeSelf());
  EXPECT_FALSE(r.moves()) << "the craft waits for the beat";
  ASSERT_TRUE(r.g.harness.stepUntil([&] { return !r.pause->gettingReady(); }, 60));
  EXPECT_FALSE(r.pause->readyLabel->object().activeSelf());
  EXPECT_TRUE(r.moves());
  EXPECT_EQ(r.g.harness.logCount("Paused"), 1u);
  EXPECT_EQ(r.g.harness.logCount("Resumed"), 1u);
}

TEST(Pause, TheButtonAndThePlayerTurningAwayPauseTheRun) {
  const std::pair<const char*, std::function<void(PausableRun&)>> ways[] = {
      {"the pause button", [](PausableRun& r) { r.g.harness.click(*r.pause->pauseButton); }},
      {"the window losing focus or the page hidden",
       [](PausableRun& r) {
         r.g.harness.engine().input().loseFocus();
         r.g.harness.step();
       }},
  };
  for (const auto& [name, pauseIt] : ways) {
    SCOPED_TRACE(name);
    PausableRun r;
    ASSERT_TRUE(r.g.loaded && r.pause);
    pauseIt(r);
    EXPECT_TRUE(r.cardShown());
    EXPECT_FALSE(r.moves());
    r.g.harness.click(*r.g.harness.scene().find("Canvas/PausedScreen/Content/Panel/ResumeButton"));
    EXPECT_FALSE(r.cardShown());
    r.g.harness.steps(60);
    EXPECT_TRUE(r.moves());
  }
}

// On a phone turned on its side the run pauses under a card asking to turn it back; it cannot be
// resumed until the phone stands upright, and then it waits for the player's tap.
TEST(Pause, APhoneOnItsSideShowsTheTurnCardOverThePausedRun) {
  PausableRun r;
  ASSERT_TRUE(r.g.loaded && r.pause);
  r.g.harness.setWindow({844, 390}, {47, 0, 47, 21}, true);
  r.g.harness.steps(2);
  EXPECT_TRUE(r.pause->turnCard->activeInHierarchy());
  EXPECT_TRUE(r.cardShown());
  r.pause->resume();
  r.g.harness.steps(2);
  EXPECT_TRUE(r.cardShown()) << "not while it lies on its side";
  EXPECT_FALSE(r.moves());
  r.g.harness.setWindow({390, 844}, {0, 34, 0, 47}, true);
  r.g.harness.steps(2);
  EXPECT_FALSE(r.pause->turnCard->activeInHierarchy());
  EXPECT_TRUE(r.cardShown());
  r.pause->resume();
  r.g.harness.steps(60);
  EXPECT_TRUE(r.moves());

  // A landscape window on a desktop is no phone on its side.
  r.g.harness.setWindow({900, 640});
  r.g.harness.steps(2);
  EXPECT_FALSE(r.pause->turnCard->activeInHierarchy());
  EXPECT_FALSE(r.cardShown());
}

// Resumed from its game over, the run stands still for its beat, then goes on with its score;
// the beat takes no game time, so the game's own timings are kept.
TEST(Pause, ARunGoingOnFromItsGameOverWaitsAReadyBeat) {
  PausableRun r;
  ASSERT_TRUE(r.g.loaded && r.pause);
  r.g.game->score = 7;
  r.g.game->GameOver();
  r.g.harness.steps(60);
  double gameTime = r.g.harness.engine().clock().time;
  r.g.game->ResumeGame();
  r.g.harness.step();
  EXPECT_TRUE(r.pause->gettingReady());
  EXPECT_EQ(r.pause->readyLabel->text(), "READY");
  EXPECT_FALSE(r.moves());
  ASSERT_TRUE(r.g.harness.stepUntil([&] { return r.pause->readyLabel->text() == "GO!"; }, 60));
  ASSERT_TRUE(r.g.harness.stepUntil([&] { return !r.pause->gettingReady(); }, 60));
  EXPECT_LT(r.g.harness.engine().clock().time - gameTime, 0.1) << "the beat took no game time";
  EXPECT_TRUE(r.moves());
  EXPECT_EQ(r.g.game->score, 7);
}

}  // namespace
