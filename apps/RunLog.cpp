/*
 * Turns the game's state into log lines by comparing it with what the previous observe call
 * remembered, so a line appears only on a change. start logs the stored best score once; observe
 * then runs every frame and does nothing until both the game and the player controller are found.
 */
#include "apps/RunLog.h"

#include <cmath>
#include <string>

#include "game/GameController.h"
#include "game/PlayerController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/store/KeyValueStore.h"

namespace {

int bestScore(engine::Engine& engine) { return engine.store().getInt(rebound::GameController::Bestscore, 0); }

}  // namespace

void RunLog::start(engine::Engine& engine) { engine::log("Best score: " + std::to_string(bestScore(engine))); }

void RunLog::observe(engine::Engine& engine) {
  // Found again only when a scene load has destroyed the last ones.
  if (!game_) game_.reset(engine.scene().findFirstObjectByType<rebound::GameController>());
  if (!player_) player_.reset(engine.scene().findFirstObjectByType<rebound::PlayerController>());
  rebound::GameController* game = game_.get();
  rebound::PlayerController* player = player_.get();
  if (!game || !player) return;
  // score_ starts at 0, so a first score of 0 logs nothing, while a later drop from 7 to 0 logs
  // "Score: 0". This comes before the run check so that a last point is logged ahead of "Run
  // over".
  if (game->score != score_) {
    score_ = game->score;
    engine::log("Score: " + std::to_string(score_));
  }
  if (game->GameStarted != running_) {
    running_ = game->GameStarted;
    // The game itself says "Run started".
    if (!running_)
      engine::log("Run over: score " + std::to_string(game->score) + ", best " + std::to_string(bestScore(engine)));
  }
  // Only sizes count, so speed -2 against speedMain -5 is slowed. Outside a run this is false,
  // which clears slowed_ without a line.
  const bool slowed = running_ && std::fabs(player->speed) < std::fabs(player->speedMain);
  if (slowed == slowed_) return;
  slowed_ = slowed;
  if (slowed)
    engine::log("Craft held: speed " + std::to_string(std::lround(std::fabs(player->speed))) + " of " +
                std::to_string(std::lround(std::fabs(player->speedMain))));
}
