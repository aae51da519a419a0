// Rebound's scene, or a small scene around a game controller, in the headless harness.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/EnemyController.h"
#include "game/GameController.h"
#include "game/PlayerController.h"
#include "platform/ads/AdNetwork.h"
#include "platform/app/Harness.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace game_testing {

using namespace rebound;

// Counts the objects under `parent` (spawned copies sit under their spawn point).
inline std::size_t childCount(engine::SceneObject* parent) { return parent ? parent->childCount() : 0; }

// A box on the screen (y up).
struct ScreenBox {
  engine::Vec2 lo, hi;
  engine::Vec2 centre() const { return (lo + hi) * 0.5f; }
  bool overlaps(const ScreenBox& o) const { return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y; }
  bool inside(const ScreenBox& o, float slack = 0.5f) const {
    return lo.x >= o.lo.x - slack && lo.y >= o.lo.y - slack && hi.x <= o.hi.x + slack && hi.y <= o.hi.y + slack;
  }
};

inline std::ostream& operator<<(std::ostream& out, const ScreenBox& b) {
  return out << "(" << b.lo.x << ", " << b.lo.y << ")-(" << b.hi.x << ", " << b.hi.y << ")";
}

// The part of `o`'s rectangle between the fractions `from` and `to` of its sides, on the screen.
inline ScreenBox screenBoxOf(const engine::SceneObject& o, engine::Vec2 from = {0, 0}, engine::Vec2 to = {1, 1}) {
  auto c = o.rectTransform()->worldCorners();  // bottom-left, top-left, top-right, bottom-right
  auto at = [&](engine::Vec2 f) {
    engine::Vec3 p = c[0] + (c[3] - c[0]) * f.x + (c[1] - c[0]) * f.y;
    return engine::Vec2{p.x, p.y};
  };
  engine::Vec2 a = at(from), b = at(to);
  return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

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

// A simulated network whose rewarded video ("rewardedVideo", the default placement) loads in
// `latency` seconds and earns its reward after `reward` seconds, with `user` before it.
inline engine::ads::AdNetworkSettings videoNetwork(float latency, float reward, engine::ads::SimulatedUser user) {
  engine::ads::AdNetworkSettings s;
  s.loadLatency = {latency, latency};
  s.rewardDuration = reward;
  s.videoPlacements = {"rewardedVideo"};
  s.defaultPlacement = "rewardedVideo";
  s.user = user;
  return s;
}

// The real scene file of the game, on a screen of the given size (with that advertising network).
struct GameScene {
  struct Options {
    engine::Harness::Options harness;
    engine::Vec2 screenSize{1080, 1920};
    std::optional<engine::ads::AdNetworkSettings> network;
  };
  GameScene() : GameScene(Options{}) {}
  explicit GameScene(Options options) : harness(options.harness) {
    harness.engine().setScreenSize(options.screenSize);
    if (options.network) installAdNetwork(harness.engine(), *options.network);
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
