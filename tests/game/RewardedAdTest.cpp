/*
 * Checks when a rewarded advertisement gives a finished run back to the player. A simulated
 * network with fixed delays is installed before the scene loads, a run is brought to its game
 * over, and the simulated user's behaviour then decides whether the game resumes or logs why not.
 */
#include <gtest/gtest.h>

#include "platform/ads/AdNetwork.h"
#include "tests/game/GameFixture.h"

using namespace engine;
using namespace rebound;
using namespace engine::ads;

namespace {

// Loads in half a second; an interstitial closes after a second, a reward comes after two.
AdNetworkSettings quickNetwork(UserBehaviour user) {
  AdNetworkSettings s;
  // Both ends of the range are equal, so each load takes the same time and the frame counts below
  // hold.
  s.loadLatency = {0.5f, 0.5f};
  s.interstitialCloseDelay = 1;
  s.rewardDuration = 2;
  s.advertisers = {"Orbit Racers"};
  s.videoPlacements = {"video", "rewardedVideo"};
  s.defaultPlacement = "rewardedVideo";
  s.user = {user, 0.2f};
  return s;
}

// The game over a run of 12 points, with the advertisements loaded.
struct AfterAGameOver {
  // The order matters: the network stands before the scene asks it for advertisements, and a
  // second passes for them to load before the run ends.
  explicit AfterAGameOver(UserBehaviour user) {
    installAdNetwork(h.engine(), quickNetwork(user));
    loaded = h.load("Game");
    game = h.scene().findFirstObjectByType<GameController>();
    h.steps(60);  // every format has loaded
    game->StartGame();
    game->score = 12;
    game->level = 0;
    game->GameOver();
  }
  Harness h;
  bool loaded = false;
  GameController* game = nullptr;
};

TEST(RewardedAd, WatchedToTheEndItResumesTheRunWithItsScore) {
  AfterAGameOver g(UserBehaviour::Watch);
  ASSERT_TRUE(g.loaded);
  g.game->showAdRewarded();
  // Half a second is well short of the two seconds that earn the reward.
  g.h.steps(30);
  EXPECT_FALSE(g.game->GameStarted) << "still watching";
  ASSERT_TRUE(g.h.stepUntil([&] { return g.game->GameStarted; }, 60 * 5));
  EXPECT_EQ(g.game->score, 12);
  EXPECT_FALSE(g.game->gameoverScreen->activeSelf());
}

TEST(RewardedAd, ClosedEarlyItLeavesTheGameOverWithALine) {
  AfterAGameOver g(UserBehaviour::CloseEarly);
  ASSERT_TRUE(g.loaded);
  g.game->showAdRewarded();
  ASSERT_TRUE(g.h.stepUntil([&] { return g.h.logContains("player did not see the ad"); }, 60 * 5));
  EXPECT_FALSE(g.game->GameStarted);
}

TEST(RewardedAd, RefusedBecauseAnotherIsOnScreenItSaysTheAdFailed) {
  // This user does nothing, so the interstitial is still up when the rewarded video asks for the
  // screen.
  AfterAGameOver g(UserBehaviour::None);
  ASSERT_TRUE(g.loaded);
  g.game->ShowAd();  // an interstitial takes the screen
  g.h.step();
  g.game->showAdRewarded();
  g.h.steps(2);
  EXPECT_TRUE(g.h.logContains("player failed to see the ad"));
  EXPECT_FALSE(g.game->GameStarted);
}

TEST(RewardedAd, NothingHappensWhileTheVideoIsNotReady) {
  Harness h;
  installAdNetwork(h.engine(), quickNetwork(UserBehaviour::Watch));
  ASSERT_TRUE(h.load("Game"));
  auto* game = h.scene().findFirstObjectByType<GameController>();
  game->showAdRewarded();  // nothing has loaded yet
  // Four seconds would cover a load of 0.5 s and a reward after 2 s, so a request kept for later
  // would show up here.
  h.steps(60 * 4);
  EXPECT_FALSE(game->GameStarted);
  // Both lines the game logs about a missed video contain these words, so one search rules out
  // either.
  EXPECT_FALSE(h.logContains("the ad"));
}

}  // namespace
