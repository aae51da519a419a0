// The course of the game in the log: the best score kept, each run's score and end (the game tells
// its start), and the craft slowing while the screen is held. The browser test reads these from the
// page's console.
#pragma once

namespace engine {
class Engine;
}

class RunLog {
 public:
  void start(engine::Engine& engine);
  // Once a frame, before it: tells what the last frame changed.
  void observe(engine::Engine& engine);

 private:
  int score_ = 0;
  bool running_ = false;
  bool slowed_ = false;
};
