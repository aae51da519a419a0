/*
 * Watches the game-over screen every frame and fills the card when it becomes visible. The best is
 * read once at scene start, because GameController overwrites the stored one as soon as it is
 * passed, and a later comparison would find no beaten record.
 */
#include "game/GameOverCard.h"

#include <string>

#include "game/GameController.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/store/KeyValueStore.h"
#include "platform/scene/Registry.h"
#include "platform/tweening/Tweens.h"

using namespace engine;

namespace rebound {

void GameOverCard::onStart() { bestBefore_ = persistentStore().getInt(GameController::Bestscore, 0); }

void GameOverCard::onUpdate() {
  bool shown = game && game->gameoverScreen && game->gameoverScreen->activeInHierarchy();
  if (shown && !cardShown_) present();
  // Keeping the last state makes present run once per showing, and again when a resumed run ends.
  cardShown_ = shown;
}

void GameOverCard::present() {
  if (runScoreText) runScoreText->setText(std::to_string(game->score));
  if (!newBest) return;
  bool beaten = game->score > bestBefore_;
  newBest->setActive(beaten);
  if (!beaten) return;
  // The badge pops in past its size and settles.
  Ref<SceneObject> badge = newBest;
  // Settling takes 0.4 of the growing time: 0.35 s to grow, then 0.14 s.
  float settle = popSeconds * 0.4f;
  Tweens::cancel(*newBest);  // a pop still running from the card's last showing
  newBest->transform().setLocalScale({0, 0, 0});
  Tweens::scale(*newBest, 1.25f, popSeconds).setOnComplete([badge, settle] {
    if (badge) Tweens::scale(*badge, 1.0f, settle);
  });
}

void GameOverCard::describe(scene::TypeBuilder<GameOverCard>& t) {
  t.field("game", &GameOverCard::game);
  t.field("runScoreText", &GameOverCard::runScoreText);
  t.field("newBest", &GameOverCard::newBest);
  t.field("popSeconds", &GameOverCard::popSeconds);
}

}  // namespace rebound
