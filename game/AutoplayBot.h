// Plays Rebound through the engine's input, as a player would: it taps the menu buttons and
// holds a finger on the screen to slow the craft when an enemy would otherwise hit it. It reads
// the scene to decide, but acts only through the input. Used headless, by tests and the soak.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace rebound {

class EnemyController;
class GameController;
class PlayerController;

class AutoplayBot {
 public:
  struct Summary {
    long frames = 0;
    std::vector<int> runScores;  // the score at each game over
    int bestScore = 0;
    int highestLevel = 0;
    int pickupsTaken = 0;
    int enemiesBlasted = 0;
  };

  // `randomTouches`: also taps at random now and then, to stir every path of the game.
  explicit AutoplayBot(std::uint64_t seed, bool randomTouches = false);
  ~AutoplayBot();
  AutoplayBot(const AutoplayBot&) = delete;
  AutoplayBot& operator=(const AutoplayBot&) = delete;

  // Decides this frame's input; call before every frame.
  void beforeFrame(engine::Engine& engine);
  const Summary& summary() const { return summary_; }
  std::string report(engine::Engine& engine) const;

 private:
  void playRun(engine::Engine& engine, GameController& game, PlayerController& player);
  void useMenus(engine::Engine& engine, GameController& game);
  void click(engine::Engine& engine, const engine::SceneObject& button);
  bool wouldBeHit(PlayerController& player, bool holding) const;
  void noteLogLine(std::string_view line);

  // An enemy as the look-ahead sees it: its box now and its speed.
  struct Enemy {
    engine::Vec2 center, half;
    float speed;
  };

  engine::RandomGenerator random_;
  std::vector<EnemyController*> found_;  // kept from frame to frame, so steady frames do not allocate
  std::vector<Enemy> enemies_;
  bool randomTouches_;
  Summary summary_;
  bool holding_ = false;
  bool mouseDown_ = false;
  int menuWait_ = 0;
  int tapsOnThisScreen_ = 0;
  bool wasRunning_ = false;
  bool runActiveThisFrame_ = false;
  bool poweredThisFrame_ = false;
  engine::LogSink previousLog_;
};

}  // namespace rebound
