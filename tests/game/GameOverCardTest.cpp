/*
 * Plays runs of the real game scene to their end and checks what the game over card shows: the
 * scores, the new best badge and the button that offers to continue for a video. The best score
 * comes from the persistent store and the video from a simulated network. Both are set up before
 * the scene that uses them loads, so some tests load it a second time and then look up the
 * controller again. From there the tests step frame by frame and read the labels, the scales and
 * the button's state.
 */
#include <gtest/gtest.h>

#include "game/RewardedVideoButton.h"
#include "platform/ads/AdNetwork.h"
#include "platform/core/store/KeyValueStore.h"
#include "tests/game/GameFixture.h"

using namespace engine;
using game_testing::GameScene;

namespace {

SceneObject& newBestBadge(GameScene& g) { return *g.find("Canvas/GameOverScreen/Content/Panel/NewBest"); }
const std::string& runScoreShown(GameScene& g) {
  return g.find("Canvas/GameOverScreen/Content/Panel/RunScore")->getComponent<ui::Text>()->text();
}

TEST(GameOverCard, ShowsTheRunsScoreBesideTheBestAndPopsNewBestOnlyWhenTheRunBeatIt) {
  struct Case {
    int storedBest, runScore;
    bool newBest;
  };
  // A stored 10 against a run of 14 is a new best; 20 against 14 is not, and neither is a tie at
  // 14.
  for (Case c : {Case{10, 14, true}, Case{20, 14, false}, Case{14, 14, false}}) {
    SCOPED_TRACE(c.runScore);
    GameScene g;
    ASSERT_TRUE(g.loaded);
    persistentStore().setInt(GameController::Bestscore, c.storedBest);
    ASSERT_TRUE(g.harness.load("Game"));  // the scene begins with that best
    // The second load replaced the scene, so the controller found by the constructor is no longer
    // the one to use.
    g.game = g.harness.scene().findFirstObjectByType<GameController>();
    g.game->StartGame();
    g.harness.step();
    // The score is set directly, so the result does not depend on how the craft flies.
    g.game->score = c.runScore;
    g.game->GameOver();
    g.harness.step();
    EXPECT_EQ(runScoreShown(g), std::to_string(c.runScore));
    EXPECT_EQ(g.game->bestScore_text->text(), std::to_string(std::max(c.storedBest, c.runScore)));
    SceneObject& badge = newBestBadge(g);
    ASSERT_EQ(badge.activeSelf(), c.newBest);
    if (!c.newBest) continue;
    EXPECT_LT(badge.transform().localScale().x, 0.3f) << "it pops in from nothing";
    float peak = 0;
    // The scale is sampled before each step, so the first sample is the small one just checked.
    // Over 60 frames the peak has to pass 1.15, which shows the badge overshooting before it
    // settles at 1.
    for (int frame = 0; frame < 60; ++frame, g.harness.step()) peak = std::max(peak, badge.transform().localScale().x);
    EXPECT_GT(peak, 1.15f);
    EXPECT_NEAR(badge.transform().localScale().x, 1, 1e-3) << "and settles at its size";
  }
}

TEST(GameOverCard, ContinueIsDisabledWhileTheVideoLoadsActiveWhenReadyAndSaysWhenNoneComes) {
  ads::AdNetworkSettings slow;
  slow.loadLatency = {2, 2};
  slow.videoPlacements = {"rewardedVideo"};
  slow.defaultPlacement = "rewardedVideo";
  // Copied from the slow network, so the two cases differ in nothing but whether a video is found.
  ads::AdNetworkSettings empty = slow;
  empty.fillRate = 0;
  struct Case {
    const char* name;
    ads::AdNetworkSettings network;
    const char* later;
    bool activeLater;
  };
  for (const Case& c : {Case{"a video comes", slow, "CONTINUE", true}, Case{"none comes", empty, "NO VIDEO", false}}) {
    SCOPED_TRACE(c.name);
    GameScene g;
    // The network is installed before the load below, so the button in the new scene works with
    // this one.
    installAdNetwork(g.harness.engine(), c.network);
    ASSERT_TRUE(g.harness.load("Game"));
    g.game = g.harness.scene().findFirstObjectByType<GameController>();
    g.game->StartGame();
    g.harness.step();
    g.game->GameOver();
    g.harness.step();
    auto* video = g.harness.scene().findFirstObjectByType<RewardedVideoButton>();
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->label->text(), "LOADING");
    EXPECT_FALSE(video->button->interactable());
    EXPECT_TRUE(video->spinner->activeSelf());
    // The angle is kept to compare with the one ten frames later, while the two-second load is
    // still running.
    float turned = video->spinner->transform().localEulerAngles().z;
    g.harness.steps(10);
    EXPECT_NE(video->spinner->transform().localEulerAngles().z, turned) << "the spinner turns";
    // Ten seconds is well past the two-second load, so the button has settled on its answer:
    // "CONTINUE" and active, or "NO VIDEO" and disabled.
    g.harness.steps(60 * 10);
    EXPECT_EQ(video->label->text(), c.later);
    EXPECT_EQ(video->button->interactable(), c.activeLater);
    EXPECT_FALSE(video->spinner->activeSelf());
  }
}

// A video skipped after a long look: the next one loads, and the button says so for its whole
// wait rather than giving up at once.
TEST(GameOverCard, AfterASkippedVideoContinueSaysLoadingWhileTheNextOneLoads) {
  GameScene::Options options;
  // The reward would come after 30 s, so a viewer leaving at 10 s has not earned it.
  options.network = game_testing::videoNetwork(2, 30, {ads::UserBehaviour::CloseEarly, 10});  // skips after 10 s
  GameScene g(options);
  ASSERT_TRUE(g.loaded);
  g.game->StartGame();
  g.harness.step();
  g.game->GameOver();
  auto* video = g.harness.scene().findFirstObjectByType<RewardedVideoButton>();
  ASSERT_NE(video, nullptr);
  // Each wait leaves some room: 4 s for the two-second load, 12 s for the skip at 10 s, and 3 s
  // for the next load.
  ASSERT_TRUE(g.harness.stepUntil([&] { return video->label->text() == "CONTINUE"; }, 60 * 4));
  g.game->showAdRewarded();
  ASSERT_TRUE(g.harness.stepUntil([&] { return g.harness.logContains("player did not see the ad"); }, 60 * 12));
  // One more frame lets the button catch up with the skipped video before its label is read.
  g.harness.step();
  EXPECT_EQ(video->label->text(), "LOADING");
  EXPECT_FALSE(video->button->interactable());
  EXPECT_TRUE(g.harness.stepUntil([&] { return video->label->text() == "CONTINUE"; }, 60 * 3))
      << "and the next video is offered once it has loaded";
}

}  // namespace
