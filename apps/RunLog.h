// The course of the game in the log: the best score kept, each run's score and end (the game tells
// its start), and the craft slowing while the screen is held. The browser test reads these from the
// page's console.
#pragma once

#include "game/GameController.h"
#include "game/PlayerController.h"
#include "platform/core/Ref.h"

namespace engine {
class Engine;
}

class RunLog {
 public:
  void start(engine::Engine& engine);
  // Once a frame, before it: tells what the last frame changed.
  void observe(engine::Engine& engine);

 private:
  engine::Ref<rebound::GameController> game_;
  engine::Ref<rebound::PlayerController> player_;
  int score_ = 0;
  bool running_ = false;
  bool slowed_ = false;
};
