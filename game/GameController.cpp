/*
 * Runs the game from menu to game over. StartGame sets GameStarted and launches the routines that
 * spawn enemies, score points and power pickups; GameOver stops them and shows the best score. In
 * between, IncreaseScore carries a point on to the stored record, the level and the audio.
 * Starting does not reset the score, which lets a run continue after a rewarded ad; a fresh run
 * comes from RestartGame, which reloads the scene.
 */
#include "game/GameController.h"

#include <string>

#include "game/AdsController.h"
#include "game/PlayerController.h"
#include "platform/ads/Advertisement.h"
#include "platform/ads/AdsSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/store/KeyValueStore.h"
#include "platform/scene/Registry.h"
#include "platform/tweening/Tweens.h"

using namespace engine;

namespace rebound {

void GameController::setActive(const Ref<SceneObject>& object, bool active) {
  if (object) object->setActive(active);
}

// Doubles the label in 0.3 s, then brings it back in another 0.3 s. It returns to scale 1, not to
// its earlier scale, so a label used here should rest at 1. The reference is tested because the
// label may be gone by the second half.
void GameController::pulse(SceneObject& label) {
  Ref<SceneObject> target(&label);
  Tweens::scale(label, {2, 2, 2}, 0.3f).setOnComplete([target] {
    if (target) Tweens::scale(*target, {1, 1, 1}, 0.3f);
  });
}

void GameController::onStart() {
  Clock& clock = Engine::current().clock();
  clock.vSyncCount = 0;
  clock.targetFrameRate = 60;
  ads::Advertisement::initialize(ads::adsSettings().videoGameId, false);
  if (levelText) levelText->setText("Level: " + std::to_string(level));
  if (levelSlider) levelSlider->setValue(0);
  // The record is written while the label is hidden, so StartGame has only to switch it on. With
  // nothing stored it reads 0.
  if (_GameScreenBestScoreText) {
    _GameScreenBestScoreText->object().setActive(false);
    _GameScreenBestScoreText->setText("My Best: " + std::to_string(persistentStore().getInt(Bestscore, 0)));
  }
}

void GameController::onUpdate() {
  if (Camera* camera = Camera::main()) {
    Vec3 e = camera->transform().eulerAngles();
    // Scaling by the frame time keeps the turn at 5 degrees a second at any frame rate, a full
    // circle in 72 s. It goes on outside runs too, as GameStarted is not tested.
    camera->transform().setEulerAngles({-45, e.y + 5 * Time::deltaTime(), 0});
  }
}

void GameController::StartGame() {
  log("Run started");
  // Must be set before the spawn routines start, because their loops test it.
  GameStarted = true;
  startRoutine(SpawnEnemy());
  startRoutine(SpawnScore());
  startRoutine(SpawnPower());
  if (auto* player = object().scene().findFirstObjectByType<PlayerController>()) player->speedMain = 1200;
  setActive(MainScreen, false);
  setActive(gameoverScreen, false);
  if (_GameScreenBestScoreText) _GameScreenBestScoreText->object().setActive(true);
  startRoutine(EnableAudio());
}

void GameController::GameOver() {
  // Also ends a pending EnableAudio, which could otherwise switch the audio on again after it is
  // switched off below.
  stopAllRoutines();
  if (_GameScreenBestScoreText) _GameScreenBestScoreText->object().setActive(false);
  GameStarted = false;
  setActive(gameoverScreen, true);
  KeyValueStore& store = persistentStore();
  int best = store.getInt(Bestscore, 0);
  // IncreaseScore stores a record as it happens, so a run that set one normally arrives here with
  // equal values, say 12 and 12, and takes the second branch, which shows the same number.
  if (score > best) {
    store.setInt(Bestscore, score);
    if (bestScore_text) bestScore_text->setText(std::to_string(score));
  } else if (bestScore_text) {
    bestScore_text->setText(std::to_string(best));
  }
  setActive(audioGO_1, false);
  setActive(audioGO_2, false);
}

void GameController::ResumeGame() { StartGame(); }

// Loading the scene anew makes new components, which puts score and level back to their starting
// values.
void GameController::RestartGame() { Engine::current().scenes().loadScene(object().scene().buildIndex()); }

void GameController::IncreaseScore() {
  score = score + 1;
  if (ScoreText) ScoreText->setText(std::to_string(score));
  KeyValueStore& store = persistentStore();
  int best = store.getInt(Bestscore, 0);
  // Once the old record is passed, every further point is a new record, so each is stored and
  // pulses the label again.
  if (score > best) {
    store.setInt(Bestscore, score);
    best = score;
    if (_GameScreenBestScoreText) pulse(_GameScreenBestScoreText->object());
  }
  if (_GameScreenBestScoreText) _GameScreenBestScoreText->setText("My Best: " + std::to_string(best));
  IncreaseLevel();
  if (score > 0) {
    setActive(audioGO_2, true);
    setActive(audioGO_1, false);
  } else {
    setActive(audioGO_2, false);
    setActive(audioGO_1, true);
  }
}

// A level lasts 20 points and the slider shows the points within it: 19 gives level 0 and slider
// 19, 20 gives level 1 and slider 0, 45 gives level 2 and slider 5. The pulse and the sound are
// kept for a change of level.
void GameController::IncreaseLevel() {
  log(std::to_string(score % 20));
  if (levelSlider) Tweens::value(*levelSlider, static_cast<float>(score % 20), 0.3f);
  int oldLevel = level;
  level = score / 20;
  if (levelText) levelText->setText("Level: " + std::to_string(level));
  if (level != oldLevel) {
    if (levelText) pulse(levelText->object());
    if (levelUPAudio) levelUPAudio->play();
  }
}

// The toggle mutes when on. Without a toggle the volume is full.
void GameController::OnToggleValueChange() {
  AudioListener::setVolume(toggleMusic && toggleMusic->isOn() ? 0.0f : 1.0f);
}

// The result is used as a list index, so count must be above zero; callers make sure of it through
// canSpawn.
std::size_t GameController::draw(std::size_t count) {
  return static_cast<std::size_t>(Random::range(0, static_cast<int>(count)));
}

void GameController::ShowAd() {
  if (AdsController::instance) AdsController::instance->ShowInterstitialAd();
}

void GameController::showAdRewarded() {
  if (!ads::Advertisement::isReady()) return;
  Ref<GameController> self(this);  // the result may come after this component is gone
  ads::Advertisement::show("rewardedVideo", {[self](ads::ShowResult result) {
                             if (self) self->handleAdResult(result);
                           }});
}

// Only a finished video resumes play, with the score kept. The other results leave the game over
// screen as it is.
void GameController::handleAdResult(ads::ShowResult result) {
  switch (result) {
    case ads::ShowResult::Finished:
      StartGame();
      break;
    case ads::ShowResult::Failed:
      log("player failed to see the ad");
      break;
    case ads::ShowResult::Skipped:
      log("player did not see the ad");
      break;
  }
}

// The copy becomes a child of the spawn point, and clearing its anchored position drops any offset
// of the template's own. A false result makes the calling routine end for good, not skip one turn.
bool GameController::placeCopy(const Ref<SceneObject>& point, const Ref<SceneObject>& model) {
  if (!point || !model) {
    log("GameController: a spawn point or a template is missing; spawning stops");
    return false;
  }
  SceneObject& copy = object().scene().instantiate(*model, point.get());
  if (RectTransform* rect = copy.rectTransform()) rect->setAnchoredPosition({0, 0});
  return true;
}

// The pickup routines pass true because their single template is checked in placeCopy.
bool GameController::canSpawn(bool haveModels) {
  if (!enemiesspawners.empty() && haveModels) return true;
  log("GameController: no spawn point or no template to spawn; spawning stops");
  return false;
}

Routine GameController::SpawnEnemy() {
  while (GameStarted) {
    // Below 20 points the wait is 4 s, at exactly 20 it is 2 s, from 21 to 29 it is 3 s, and from
    // 30 on 2 s. The score is read before waiting, so a new point affects the next wait.
    // GameStarted is not tested after the wait; stopAllRoutines in GameOver is what ends one in
    // progress.
    float wait = score < 20 ? 4.0f : (score == 20 || score >= 30) ? 2.0f : 3.0f;
    co_await WaitForSeconds{wait};
    if (!canSpawn(!enemies.empty())) co_return;
    std::size_t point = draw(enemiesspawners.size());  // the spawn point is drawn first
    // Two statements fix the order of the draws; as arguments of one call their order would be
    // unspecified.
    std::size_t model = draw(enemies.size());
    if (!placeCopy(enemiesspawners[point], enemies[model])) co_return;
  }
}

Routine GameController::SpawnScore() {
  while (GameStarted) {
    co_await WaitForSeconds{10};
    // The test order matters: with no spawn points, canSpawn fails first and draw is never called
    // with zero.
    if (!canSpawn(true) || !placeCopy(enemiesspawners[draw(enemiesspawners.size())], scorepoint)) co_return;
  }
}

Routine GameController::SpawnPower() {
  while (GameStarted) {
    // Whole seconds, drawn anew for every pickup.
    co_await WaitForSeconds{static_cast<float>(Random::range(14, 25))};
    if (!canSpawn(true) || !placeCopy(enemiesspawners[draw(enemiesspawners.size())], power)) co_return;
  }
}

Routine GameController::EnableAudio() {
  co_await WaitForSeconds{1};
  // The score is read after the delay: a new run at 0 gets audioGO_1, a resumed one with points
  // gets audioGO_2.
  setActive(score <= 0 ? audioGO_1 : audioGO_2, true);
}

void GameController::describe(engine::scene::TypeBuilder<GameController>& t) {
  t.field("enemiesspawners", &GameController::enemiesspawners);
  t.field("enemies", &GameController::enemies);
  t.field("MainScreen", &GameController::MainScreen);
  t.field("score", &GameController::score);
  t.field("GameStarted", &GameController::GameStarted);
  t.field("gameoverScreen", &GameController::gameoverScreen);
  t.field("bestScore_text", &GameController::bestScore_text);
  t.field("ScoreText", &GameController::ScoreText);
  t.field("_GameScreenBestScoreText", &GameController::_GameScreenBestScoreText);
  t.field("toggleMusic", &GameController::toggleMusic);
  t.field("audioGO_1", &GameController::audioGO_1);
  t.field("audioGO_2", &GameController::audioGO_2);
  t.field("level", &GameController::level);
  t.field("levelText", &GameController::levelText);
  t.field("levelSlider", &GameController::levelSlider);
  t.field("scorepoint", &GameController::scorepoint);
  t.field("power", &GameController::power);
  t.field("levelUPAudio", &GameController::levelUPAudio);
  t.method("StartGame", &GameController::StartGame);
  t.method("GameOver", &GameController::GameOver);
  t.method("ResumeGame", &GameController::ResumeGame);
  t.method("RestartGame", &GameController::RestartGame);
  t.method("IncreaseScore", &GameController::IncreaseScore);
  t.method("OnToggleValueChange", &GameController::OnToggleValueChange);
  t.method("ShowAd", &GameController::ShowAd);
  t.method("showAdRewarded", &GameController::showAdRewarded);
}

}  // namespace rebound
