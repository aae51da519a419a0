/*
 * Watches the game-over screen frame by frame and acts on the frame it turns from hidden to
 * showing. One tween then drives the screen's alpha and the card's height and scale together,
 * while the score and the badge are filled in at once. The stored best and the card's resting
 * place are read at the start, so a later showing in the same scene uses the same values.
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

void GameOverCard::onStart() {
  // Read once here, so that present() compares with this value whatever the store holds by then.
  bestBefore_ = persistentStore().getInt(GameController::Bestscore, 0);
  if (panel) panelRest_ = panel->transform().localPosition();
}

void GameOverCard::onUpdate() {
  bool shown = game && game->gameoverScreen && game->gameoverScreen->activeInHierarchy();
  if (shown && !cardShown_) present();
  cardShown_ = shown;
}

void GameOverCard::arrive() {
  if (!screenGroup || !panel) return;
  Ref<ui::CanvasGroup> group = screenGroup;
  Ref<SceneObject> card = panel;
  Tweens::cancel(screenGroup->object());
  // Taps stay off until the tween completes; arrived() reads this same flag.
  group->setBlocksRaycasts(false);
  group->setAlpha(0);
  // The crash shows alone for a moment; then the screen fades in as the card rises into place.
  Vec3 rest = panelRest_;
  float rise = riseDistance;
  Tweens::value(group, [group, card, rest, rise](float t) {
    // Holds u at 0 for the first quarter, 0.15 s of 0.6; at t = 0.625 it is 0.5.
    float u = clamp01((t - 0.25f) / 0.75f);
    // OutBack runs past 1 before it ends there, so the card rises a little above its rest and
    // grows slightly over full size, then settles.
    float settle = eased(Ease::OutBack, u);
    if (group) group->setAlpha(eased(Ease::OutQuad, u));
    if (!card) return;
    card->transform().setLocalPosition(rest - Vec3{0, rise * (1 - settle), 0});
    float scale = 0.85f + 0.15f * settle;
    card->transform().setLocalScale({scale, scale, 1});
  }, 0, 1, arrivalSeconds).setEase(Ease::Linear).setOnComplete([group] {
    if (group) group->setBlocksRaycasts(true);
  });
}

void GameOverCard::present() {
  arrive();
  if (runScoreText) runScoreText->setText(std::to_string(game->score));
  if (!newBest) return;
  // Strictly greater: equalling the best shows no badge.
  bool beaten = game->score > bestBefore_;
  newBest->setActive(beaten);
  if (!beaten) return;
  // The badge pops in past its size and settles.
  Ref<SceneObject> badge = newBest;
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
  t.field("screenGroup", &GameOverCard::screenGroup);
  t.field("panel", &GameOverCard::panel);
  t.field("arrivalSeconds", &GameOverCard::arrivalSeconds);
  t.field("riseDistance", &GameOverCard::riseDistance);
}

}  // namespace rebound
