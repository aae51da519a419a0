// The game's sound as a player meets it: one mute that the button shows truly, that holds across
// a restart and a relaunch and that can be reached on every screen; and cues balanced against the
// music, measured in the headless mix.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <span>
#include <string>

#include "game/MutePreference.h"
#include "game/PlayerAudioController.h"
#include "platform/audio/AudioFormat.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/store/KeyValueStore.h"
#include "platform/ui/Toggle.h"
#include "tests/game/GameFixture.h"
#include "tests/support/ScratchFolder.h"

using namespace engine;
using namespace rebound;
using game_testing::GameScene;

namespace {

GameScene::Options keptIn(const ScratchFolder& folder) {
  GameScene::Options o;
  o.harness.seed = 5;
  o.harness.storeFile = folder / "store.db";
  return o;
}

ui::Toggle& soundSwitch(GameScene& g) { return *g.game->toggleMusic; }

// The mix of the frames stepped since it was last cleared, as a level in decibels (full scale).
double mixLevel(std::span<const float> mix) {
  double sum = 0;
  for (float s : mix) sum += static_cast<double>(s) * s;
  double rms = mix.empty() ? 0 : std::sqrt(sum / static_cast<double>(mix.size()));
  return rms > 0 ? 20 * std::log10(rms) : -200;
}

SilentAudioBackend& headlessOutput() { return *currentAudio()->silentOutput(); }

// The button shows what is heard: its slashed note while muted, the listener's volume with it.
void expectShowsTruly(GameScene& g, bool muted) {
  ui::Toggle& toggle = soundSwitch(g);
  EXPECT_EQ(toggle.isOn(), muted);
  EXPECT_EQ(toggle.graphic()->tint().a, muted ? 1.0f : 0.0f) << "the slashed note";
  EXPECT_EQ(AudioListener::volume(), muted ? 0.0f : 1.0f);
  headlessOutput().keepMix();
  headlessOutput().clearMix();
  g.harness.steps(90);  // the title's music plays
  EXPECT_EQ(mixLevel(headlessOutput().mix()) < -100, muted) << "heard: " << mixLevel(headlessOutput().mix()) << " dB";
}

TEST(Sound, AMuteHoldsAcrossARestartAndARelaunchAndTheButtonShowsIt) {
  ScratchFolder folder;
  {
    GameScene g(keptIn(folder));
    ASSERT_TRUE(g.loaded);
    g.harness.step();
    expectShowsTruly(g, false);
    g.harness.click(soundSwitch(g).object());
    expectShowsTruly(g, true);
    g.game->StartGame();
    g.harness.steps(30);
    g.game->GameOver();
    g.game->RestartGame();
    g.harness.steps(2);
    g.game = g.harness.scene().findFirstObjectByType<GameController>();
    SCOPED_TRACE("after a restart");
    expectShowsTruly(g, true);
  }
  for (bool muted : {true, false}) {
    SCOPED_TRACE(muted ? "relaunched muted" : "relaunched after unmuting");
    GameScene g(keptIn(folder));
    ASSERT_TRUE(g.loaded);
    g.harness.step();
    expectShowsTruly(g, muted);
    g.harness.click(soundSwitch(g).object());  // unmutes before the next relaunch
    EXPECT_EQ(KeyValueStore::open(folder / "store.db").getInt(MutePreference::kMutedKey, -1), muted ? 0 : 1)
        << "stored at once";
  }
}

TEST(Sound, TheButtonCanBeReachedOnEveryScreen) {
  GameScene::Options options;
  options.network = game_testing::videoNetwork(0.2f, 30, {ads::UserBehaviour::None, 0});
  GameScene g(options);
  ASSERT_TRUE(g.loaded);
  auto flipsWhenTapped = [&](const char* screen) {
    SCOPED_TRACE(screen);
    bool before = soundSwitch(g).isOn();
    g.harness.click(soundSwitch(g).object());
    EXPECT_NE(soundSwitch(g).isOn(), before);
  };
  g.harness.steps(60);
  flipsWhenTapped("title");
  g.game->StartGame();
  g.harness.steps(30);
  flipsWhenTapped("run");
  g.game->GameOver();
  g.harness.steps(60);
  flipsWhenTapped("game over");
  g.game->showAdRewarded();
  g.harness.steps(5);
  ASSERT_NE(g.harness.scene().find("Advertisement"), nullptr) << "the video shows";
  flipsWhenTapped("advertisement");
  EXPECT_NE(g.harness.scene().find("Advertisement"), nullptr) << "and goes on";
}

// Each cue alone and each music track alone, at the volumes the scene gives them, mixed headless.
// No cue stands more than 6 dB above the quieter music, and none is lost under it.
TEST(Sound, TheCuesStandWithinSixDecibelsOfTheMusic) {
  GameScene g;
  ASSERT_TRUE(g.loaded);
  SceneObject* musicMenu = g.find("MusicMenu");
  SceneObject* musicRun = g.find("MusicRun");
  ASSERT_TRUE(musicMenu && musicRun);
  headlessOutput().keepMix();
  auto level = [&](const std::function<void()>& start, float seconds) {
    musicMenu->setActive(false);
    musicRun->setActive(false);
    g.harness.steps(2);
    headlessOutput().clearMix();
    start();
    g.harness.steps(static_cast<int>(std::ceil(seconds * 60)));
    return mixLevel(headlessOutput().mix());
  };
  const double menu = level([&] { musicMenu->setActive(true); }, 8);
  const double run = level([&] { musicRun->setActive(true); }, 8);
  const double music = std::min(menu, run);
  std::printf("music: title %.1f dB, run %.1f dB (full scale)\n", menu, run);
  PlayerAudioController& cues = *g.player->playerAudio;
  for (AudioType cue : {AudioType::pingSound, AudioType::gameOverSound, AudioType::playerScoreSound,
                        AudioType::BlastSound, AudioType::PowerupSound}) {
    std::string name(audioTypeName(cue));
    SCOPED_TRACE(name);
    float seconds = 0;
    for (const auto& clip : cues.audioClips)
      if (clip->name() == name) seconds = clip->duration();
    ASSERT_GT(seconds, 0);
    double cueLevel = level([&] { cues.PlayeAudio(cue); }, seconds);
    std::printf("%s: %.1f dB, %+.1f dB against the music\n", name.c_str(), cueLevel, cueLevel - music);
    EXPECT_LE(cueLevel - music, 6.0);
    EXPECT_GE(cueLevel - music, -12.0);
  }
  AudioSource& levelUp = *g.game->levelUPAudio;
  double levelUpLevel = level([&] { levelUp.play(); }, levelUp.clip()->duration());
  std::printf("LevelUp: %.1f dB, %+.1f dB against the music\n", levelUpLevel, levelUpLevel - music);
  EXPECT_LE(levelUpLevel - music, 6.0);
}

}  // namespace
