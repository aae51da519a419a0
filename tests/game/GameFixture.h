// Rebound's scene, or a small scene around a game controller, in the headless harness.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/EnemyController.h"
#include "game/GameController.h"
#include "game/PlayerController.h"
#include "platform/app/Harness.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace game_testing {

using namespace rebound;

// Counts the objects under `parent` (spawned copies sit under their spawn point).
inline std::size_t childCount(engine::SceneObject* parent) { return parent ? parent->childCount() : 0; }

// A game controller with `points` spawn points, one enemy template and both pickup templates,
// and no craft, labels or screens: the controller's spawning on its own.
struct SpawnScene {
  explicit SpawnScene(int points, bool withEnemy = true, std::uint64_t seed = 1)
      : harness(engine::Harness::Options{.seed = seed, .storeFile = {}, .echoLog = false}) {
    harness.build([&](engine::Scene& s) {
      auto& holder = s.createObject("Controller");
      game = &holder.addComponent<GameController>();
      auto& canvas = s.createObject("Canvas");
      canvas.makeRect();
      for (int i = 0; i < points; ++i) {
        auto& p = s.createObject("Point" + std::to_string(i), &canvas);
        p.makeRect();
        game->enemiesspawners.emplace_back(&p);
      }
      if (withEnemy) {
        auto& enemy = s.createTemplate("Enemy");
        enemy.makeRect();
        enemy.setTag("ENEMY");
        enemy.addComponent<EnemyController>();
        game->enemies.emplace_back(&enemy);
      }
      auto& score = s.createTemplate("ScorePickup");
      score.makeRect();
      game->scorepoint = &score;
      auto& power = s.createTemplate("PowerPickup");
      power.makeRect();
      game->power = &power;
    });
  }
  // Copies of `name` under every spawn point.
  std::size_t spawned(const std::string& name) const {
    std::size_t n = 0;
    for (const auto& p : game->enemiesspawners)
      for (std::size_t i = 0; p && i < p->childCount(); ++i) n += p->child(i)->name() == name;
    return n;
  }

  engine::Harness harness;
  GameController* game = nullptr;
};

// The real scene file of the game.
struct GameScene {
  explicit GameScene(engine::Harness::Options options = {}) : harness(options) {
    loaded = harness.load("Game");
    if (!loaded) return;
    game = harness.scene().findFirstObjectByType<GameController>();
    player = harness.scene().findFirstObjectByType<PlayerController>();
  }
  engine::SceneObject* find(const std::string& path) { return harness.scene().find(path); }

  engine::Harness harness;
  bool loaded = false;
  GameController* game = nullptr;
  PlayerController* player = nullptr;
};

}  // namespace game_testing
