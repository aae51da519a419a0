/*
 * Polls the run flag, the screen's shape, the focus and Escape each frame and turns them into
 * pauses, resumes and beats. Both resuming and going on after a game over pass through getReady(),
 * which keeps the clock stopped until the countdown in onUpdate() runs out. Every change of the
 * time scale goes through freeze().
 */
#include "game/PauseControl.h"

#include "game/GameController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"

using namespace engine;

namespace rebound {
namespace {

void show(const Ref<SceneObject>& object, bool shown) {
  if (object && object->activeSelf() != shown) object->setActive(shown);
}

}  // namespace

bool PauseControl::sideways() const {
  const ScreenShape& screen = Engine::current().screen();
  return screen.handheld && screen.landscape();
}

void PauseControl::freeze(bool frozen) {
  // Writes the time scale only on a change, so repeated calls are harmless and a scene that never
  // froze the clock leaves it alone on its end.
  if (frozen == frozen_) return;
  frozen_ = frozen;
  Time::setTimeScale(frozen ? 0.0f : 1.0f);
}

void PauseControl::pause() {
  if (paused_ || !game || !game->GameStarted) return;
  paused_ = true;
  // Ends a beat that is still counting and hides its label; otherwise the word would stand over
  // the paused card.
  readyLeft_ = 0;
  showReadyBeat();
  freeze(true);
  show(pausedCard, true);
  log("Paused");
}

void PauseControl::resume() {
  // Refused while the phone lies on its side, so neither Escape nor the button starts the beat
  // under the turn card.
  if (!paused_ || sideways()) return;
  paused_ = false;
  show(pausedCard, false);
  log("Resumed");
  getReady();
}

void PauseControl::getReady() {
  readyLeft_ = readySeconds;
  // Changes nothing after a pause, where the clock already stands; after a game over this is what
  // stops it.
  freeze(true);
  showReadyBeat();
}

void PauseControl::showReadyBeat() {
  if (!readyLabel) return;
  SceneObject& label = readyLabel->object();
  if (label.activeSelf() != (readyLeft_ > 0)) label.setActive(readyLeft_ > 0);
  if (readyLeft_ <= 0) return;
  // Real time: the game's clock stands still meanwhile. The word pops in, then gives way to "GO!".
  bool go = readyLeft_ < readySeconds * 0.35f;
  const std::string& word = go ? goText : readyText;
  if (readyLabel->text() != word) readyLabel->setText(word);
  float into = go ? readySeconds * 0.35f - readyLeft_ : readySeconds - readyLeft_;
  // Each word grows from 0.6 to full size in its first 0.12 s: at 0.06 s the scale is 0.8.
  float grow = into < 0.12f ? 0.6f + 0.4f * into / 0.12f : 1.0f;
  readyLabel->transform().setLocalScale({grow, grow, 1});
}

void PauseControl::onUpdate() {
  if (!game) return;
  bool running = game->GameStarted;
  // Set from the first game over on, so the scene's first run starts without a beat.
  if (!running && wasRunning_) hadGameOver_ = true;
  // A run that goes on from its game over (resumed, or after a rewarded video) starts with a beat.
  if (running && !wasRunning_ && hadGameOver_) getReady();
  wasRunning_ = running;

  bool turned = sideways();
  if (turnCard && turnCard->activeSelf() != turned) {
    turnCard->setActive(turned);
    log(turned ? "Turned on its side: the game waits for the phone upright" : "Upright again");
  }
  // Tested before Escape, so a key press in the same frame cannot undo this pause.
  if (running && !paused_ && (turned || Input::focusLost())) pause();
  else if (Input::getKeyDown(KeyCode::Escape) && running) paused_ ? resume() : pause();

  if (readyLeft_ > 0 && !paused_) {
    readyLeft_ -= Time::unscaledDeltaTime();
    // Called before the clock is released, so the label is already hidden when the craft moves
    // again.
    showReadyBeat();
    if (readyLeft_ <= 0) freeze(false);
  }
  show(pauseButton, running && !paused_);
}

void PauseControl::onDestroy() {
  // The clock belongs to the engine, which outlives the scene.
  freeze(false);
}

void PauseControl::describe(scene::TypeBuilder<PauseControl>& t) {
  t.field("game", &PauseControl::game);
  t.field("pauseButton", &PauseControl::pauseButton);
  t.field("pausedCard", &PauseControl::pausedCard);
  t.field("turnCard", &PauseControl::turnCard);
  t.field("readyLabel", &PauseControl::readyLabel);
  t.field("readySeconds", &PauseControl::readySeconds);
  t.field("readyText", &PauseControl::readyText);
  t.field("goText", &PauseControl::goText);
  t.method("Pause", &PauseControl::pause);
  t.method("Resume", &PauseControl::resume);
}

}  // namespace rebound
