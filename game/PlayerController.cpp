/*
 * Flies the craft back and forth between two boundaries and turns what it touches into points,
 * power or game over. speedMain holds the signed full speed and flips at each LIMIT, and onUpdate
 * derives speed from it every frame. The craft moves and is drawn only while GameController's
 * GameStarted is set; StartGame supplies the speed for a run, and an enemy hit without power ends
 * it.
 */
#include "game/PlayerController.h"

#include "game/GameController.h"
#include "game/ScreenHold.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/scene/Registry.h"
#include "platform/tweening/Tweens.h"

using namespace engine;

namespace rebound {

void PlayerController::onStart() {
  speed = speedMain;
  gameController = object().scene().findFirstObjectByType<GameController>();
}

GameController* PlayerController::controller() {
  // onUpdate asks every frame, so the flag limits the message to one.
  if (!gameController && !reportedMissingController_) {
    reportedMissingController_ = true;
    log("PlayerController: the scene has no GameController");
  }
  return gameController.get();
}

void PlayerController::play(AudioType cue) {
  if (playerAudio) playerAudio->PlayeAudio(cue);
}

void PlayerController::onUpdate() {
  auto* image = getComponent<ui::Image>();
  GameController* game = controller();
  if (!game || !game->GameStarted) {
    if (image) image->setEnabled(false);
    return;
  }
  if (image) image->setEnabled(true);
  bool held = screenHeld();
  if (held != held_) log(held ? "Held: the craft slows to a third" : "Released: the craft flies at full speed");
  held_ = held;
  if (held) {
    // Taken from speedMain rather than from speed, so the slowdown does not compound from frame to
    // frame: 1200 gives 400, and -1200 gives -400.
    speed = speedMain / 3;
    Tweens::scale(object(), 1.7f, 1);
  } else {
    speed = speedMain;
    Tweens::scale(object(), 1.0f, 1);
  }
  transform().translate({0, speed * Time::deltaTime(), 0});
}

void PlayerController::onTriggerEnter2D(Collider2D& other) {
  SceneObject& hit = other.object();
  log(hit.name());

  if (hit.compareTag("LIMIT")) {
    play(AudioType::pingSound);
    speedMain = -speedMain;
    // Looks again in case no controller was found at start.
    if (!gameController) gameController = object().scene().findFirstObjectByType<GameController>();
    if (GameController* game = controller()) game->IncreaseScore();
    float red = static_cast<float>(Random::range(0, 100)) / 100.0f;
    float green = static_cast<float>(Random::range(0, 100)) / 100.0f;
    float blue = static_cast<float>(Random::range(0, 100)) / 100.0f;
    // The sign has just flipped, so a positive speed means the craft bounced off the lower
    // boundary, and that one is recoloured.
    Ref<ui::Image>& boundary = speedMain > 0 ? lowerBoundry : upperboundry;
    if (boundary) boundary->setColor({red, green, blue, 1});
  }
  GameController* game = controller();
  if (!game) return;
  if (hit.compareTag("ENEMY") && game->GameStarted) {
    bool wasPowered = hasPower;
    object().scene().destroy(hit);
    if (wasPowered) {
      play(AudioType::BlastSound);
      MakeBlast(hit.transform());
      // Only the field changes here; the score label, level and slider catch up at the next LIMIT,
      // through IncreaseScore.
      game->score += 8;
    } else {
      // Cleared at once so that another enemy touched afterwards cannot end the same run twice.
      game->GameStarted = false;
      game->GameOver();
      play(AudioType::gameOverSound);
      speedMain = 0;
    }
  }
  if (hit.compareTag("Power") && game->GameStarted) {
    play(AudioType::PowerupSound);
    object().scene().destroy(hit);
    startRoutine(PowerUpPlayer());
  }
  if (hit.compareTag("Score") && game->GameStarted) {
    play(AudioType::playerScoreSound);
    object().scene().destroy(hit);
    game->score += 5;
  }
}

Routine PlayerController::PowerUpPlayer() {
  if (bgSound) Tweens::pitch(*bgSound, 1.5f, 1);
  hasPower = true;
  if (PowerOuter) PowerOuter->setActive(true);
  co_await WaitForSeconds{10};
  hasPower = false;
  if (PowerOuter) PowerOuter->setActive(false);
  if (bgSound) Tweens::pitch(*bgSound, 1, 1);
}

void PlayerController::MakeBlast(const Transform& pos) {
  if (!blastObject) return;
  // If the object carries a Blast, activation starts the burst. Moving it afterwards is fine,
  // because the pieces are placed in local coordinates and go along.
  blastObject->setActive(true);
  blastObject->transform().setPosition(pos.position());
}

void PlayerController::describe(engine::scene::TypeBuilder<PlayerController>& t) {
  t.field("speed", &PlayerController::speed);
  t.field("speedMain", &PlayerController::speedMain);
  t.field("upperboundry", &PlayerController::upperboundry);
  t.field("lowerBoundry", &PlayerController::lowerBoundry);
  t.field("playerAudio", &PlayerController::playerAudio);
  t.field("bgSound", &PlayerController::bgSound);
  t.field("blastObject", &PlayerController::blastObject);
  t.field("PowerOuter", &PlayerController::PowerOuter);
}

}  // namespace rebound
