/*
 * Checks the game controller's spawning, scoring and run control by stepping a headless harness at
 * 60 frames a second. The spawning tests use a small scene with just a controller, spawn points
 * and templates, and count the copies under the points; the others load the real scene and read
 * labels, stored values and sounds. Scores are often set directly on the controller before the
 * call under test, which skips the points in between and their effects.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/audio/AudioService.h"
#include "platform/core/Camera.h"
#include "platform/core/store/KeyValueStore.h"
#include "tests/game/GameFixture.h"

using namespace engine;
using namespace rebound;
using game_testing::GameScene;
using game_testing::SpawnScene;

namespace {

// Frames (at 1/60 s) from StartGame until the first copy of `name` appears.
int framesUntilFirst(SpawnScene& s, const std::string& name, int limit = 60 * 30) {
  // Counting starts at 1, so the result is the number of steps taken, and -1 means that nothing
  // came within the limit. The default limit of 30 s exceeds the longest wait tested, 24 s.
  for (int frame = 1; frame <= limit; ++frame) {
    s.harness.step();
    if (s.spawned(name) > 0) return frame;
  }
  return -1;
}

TEST(GameControllerSpawning, TheEnemyWaitIsChosenFromTheScoreWhenTheWaitBegins) {
  struct Case {
    int score;
    float seconds;
  };
  // A score of 20 is a special case: the wait is 4 s up to 19, 2 s at exactly 20, 3 s from 21 to
  // 29 and 2 s from 30. The tolerance is one and a half frames.
  for (Case c : {Case{0, 4}, Case{19, 4}, Case{20, 2}, Case{21, 3}, Case{29, 3}, Case{30, 2}, Case{95, 2}}) {
    SpawnScene s(1);
    s.game->score = c.score;
    s.game->StartGame();
    EXPECT_NEAR(framesUntilFirst(s, "Enemy") / 60.0, c.seconds, 1.5 / 60) << "score " << c.score;
  }
}

TEST(GameControllerSpawning, EverySpawnPointIsUsedAndOneTakesEverything) {
  {
    SpawnScene three(3);
    three.game->score = 30;  // an enemy every 2 s
    three.game->StartGame();
    // Eighty seconds at one enemy every 2 s give about 40 enemies for three points, so more than 3
    // children at each is a loose bound on a random choice. Pickups count as children too.
    three.harness.steps(60 * 80);
    for (const auto& point : three.game->enemiesspawners) EXPECT_GT(point->childCount(), 3u);
  }
  SpawnScene one(1);
  one.game->StartGame();
  one.harness.steps(60 * 25);
  // The score stays 0, so an enemy comes every 4 s: at 4, 8, 12, 16, 20 and 24 s, which makes six
  // within 25 s.
  EXPECT_EQ(one.spawned("Enemy"), 6u);
  EXPECT_EQ(one.spawned("ScorePickup"), 2u);
}

TEST(GameControllerSpawning, PowerPickupsWaitAWholeNumberOfSecondsFrom14To24) {
  std::set<int> waits;
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    SpawnScene s(1, true, seed);
    s.game->StartGame();
    int frames = framesUntilFirst(s, "PowerPickup");
    // Rounding to whole seconds absorbs the odd frame of delay. Sixty seeds are enough to meet
    // both ends of the range, and the upper bound itself is excluded.
    waits.insert(static_cast<int>(std::lround(frames / 60.0)));
  }
  EXPECT_EQ(*waits.begin(), 14);
  EXPECT_EQ(*waits.rbegin(), 24) << "25 never occurs";
  EXPECT_GT(waits.size(), 6u);
}

TEST(GameControllerSpawning, NothingToSpawnStopsSpawningWithOneLineInsteadOfFailing) {
  {
    SpawnScene none(0);
    none.game->StartGame();
    none.harness.steps(60 * 30);
    EXPECT_EQ(none.harness.logCount("spawning stops"), 3u) << "each of the three routines says so once";
  }
  // There are points but no enemy template, so just the enemy routine stops.
  SpawnScene noEnemy(2, false);
  noEnemy.game->StartGame();
  noEnemy.harness.steps(60 * 12);
  EXPECT_EQ(noEnemy.harness.logCount("spawning stops"), 1u);
  EXPECT_EQ(noEnemy.spawned("ScorePickup"), 1u) << "the other routines go on";
}

TEST(GameControllerScoring, TheBestIsStoredAndPulsedOnlyWhenBeaten) {
  GameScene g;
  ASSERT_TRUE(g.loaded);
  persistentStore().setInt("Best", 3);
  SceneObject& label = g.game->_GameScreenBestScoreText->object();
  // The third point equals the stored best of 3 and still does not pulse; the fourth is the first
  // to beat it. Nine frames fall inside a pulse, and 40 more see it end.
  for (int point = 1; point <= 3; ++point) {
    g.game->IncreaseScore();
    g.harness.steps(9);
    EXPECT_NEAR(label.transform().localScale().x, 1, 1e-3) << "not beaten at " << point;
  }
  EXPECT_EQ(g.game->_GameScreenBestScoreText->text(), "My Best: 3");
  g.game->IncreaseScore();
  g.harness.steps(9);
  EXPECT_GT(label.transform().localScale().x, 1.3f) << "beaten: the label grows";
  g.harness.steps(40);
  EXPECT_NEAR(label.transform().localScale().x, 1, 1e-3) << "and shrinks back";
  EXPECT_EQ(persistentStore().getInt("Best"), 4);
  EXPECT_EQ(g.game->_GameScreenBestScoreText->text(), "My Best: 4");
}

TEST(GameControllerScoring, ReachingTwentyRaisesTheLevelWithItsLineSliderPulseAndSound) {
  GameScene g;
  ASSERT_TRUE(g.loaded);
  g.game->score = 19;
  g.game->level = 0;
  g.harness.clearLog();
  auto& started = currentAudio()->silentOutput()->started();
  // The list of started sounds is a reference that keeps growing, so remembering its size limits
  // the search to sounds begun by the next call. The same is done again further down, so that the
  // first LevelUp is not counted twice.
  std::size_t before = started.size();
  g.game->IncreaseScore();
  EXPECT_TRUE(std::find(g.harness.logLines().begin(), g.harness.logLines().end(), "0") != g.harness.logLines().end());
  EXPECT_EQ(g.game->level, 1);
  EXPECT_EQ(g.game->levelText->text(), "Level: 1");
  EXPECT_TRUE(std::any_of(started.begin() + before, started.end(), [](const auto& s) { return s.clip == "LevelUp"; }));
  g.harness.steps(9);
  EXPECT_GT(g.game->levelText->transform().localScale().x, 1.3f);
  g.harness.steps(40);
  // The slider starts again at 0 on reaching 20 and reads 1 at 21: it shows the points gained
  // within the level.
  EXPECT_NEAR(g.game->levelSlider->value(), 0, 1e-4);
  std::size_t sounds = started.size();
  g.game->IncreaseScore();  // 20 to 21: nothing pulses
  g.harness.steps(9);
  EXPECT_NEAR(g.game->levelText->transform().localScale().x, 1, 1e-3);
  EXPECT_TRUE(std::none_of(started.begin() + sounds, started.end(), [](const auto& s) { return s.clip == "LevelUp"; }));
  g.harness.steps(30);
  EXPECT_NEAR(g.game->levelSlider->value(), 1, 1e-4);
}

TEST(GameControllerScoring, BonusesShowOnlyAtTheNextPointButCountAtGameOver) {
  GameScene g;
  ASSERT_TRUE(g.loaded);
  persistentStore().setInt("Best", 10);
  g.game->StartGame();
  g.game->score = 9;
  g.game->IncreaseScore();  // 10
  // Adding to the score directly leaves the label at 10, as IncreaseScore is what refreshes it.
  // GameOver reads the score itself, so 15 beats the stored 10.
  g.game->score += 5;       // a score pickup
  EXPECT_EQ(g.game->ScoreText->text(), "10");
  g.game->GameOver();
  EXPECT_EQ(persistentStore().getInt("Best"), 15);
  EXPECT_EQ(g.game->bestScore_text->text(), "15");
  g.game->GameOver();  // equal to the stored best: shown, nothing written
  EXPECT_EQ(g.game->bestScore_text->text(), "15");
}

TEST(GameControllerRun, ResumeKeepsScoreAndLevelAndRestartReloadsTheScene) {
  GameScene g;
  ASSERT_TRUE(g.loaded);
  g.game->StartGame();
  g.game->score = 25;
  g.game->level = 1;
  g.game->GameOver();
  EXPECT_TRUE(g.game->gameoverScreen->activeSelf());
  g.game->ResumeGame();
  EXPECT_TRUE(g.game->GameStarted);
  EXPECT_FALSE(g.game->gameoverScreen->activeSelf());
  EXPECT_EQ(g.game->score, 25);
  EXPECT_EQ(g.game->level, 1);
  EXPECT_EQ(g.player->speedMain, 1200);

  persistentStore().setInt("Best", 31);
  // The Ref turns empty when its controller is destroyed, whereas the raw g.game is left dangling;
  // after the restart the controller has to be looked up again.
  Ref<GameController> old(g.game);
  g.game->RestartGame();
  g.harness.step();
  EXPECT_FALSE(old) << "the old scene is gone";
  auto* fresh = g.harness.scene().findFirstObjectByType<GameController>();
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh->score, 0);
  EXPECT_EQ(fresh->level, 0);
  EXPECT_TRUE(fresh->MainScreen->activeSelf());
  EXPECT_FALSE(fresh->_GameScreenBestScoreText->object().activeSelf());
  EXPECT_EQ(fresh->_GameScreenBestScoreText->text(), "My Best: 31");
}

TEST(GameControllerRun, TheCameraTurnsFiveDegreesASecondOnEveryScreen) {
  GameScene g;
  ASSERT_TRUE(g.loaded);
  Transform& camera = Camera::main()->transform();
  float before = camera.eulerAngles().y;
  g.harness.steps(120);
  // 120 frames are two seconds, at five degrees each. StartGame is not called, so the camera
  // already turns on the main screen.
  EXPECT_NEAR(camera.eulerAngles().y - before, 10, 0.01);
  EXPECT_NEAR(camera.eulerAngles().x, 315, 1e-3);
  EXPECT_NEAR(camera.eulerAngles().z, 0, 1e-3);
}

TEST(GameControllerRun, TheMusicToggleMutesEverything) {
  GameScene g;
  ASSERT_TRUE(g.loaded);
  // The toggle works as a mute switch: on sets the volume to 0 and off restores 1.
  g.game->toggleMusic->setIsOn(true);
  EXPECT_EQ(AudioListener::volume(), 0);
  g.game->toggleMusic->setIsOn(false);
  EXPECT_EQ(AudioListener::volume(), 1);
}

}  // namespace
