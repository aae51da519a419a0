// An engine with an in-memory store, a captured log, and frames at a given step.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Engine.h"
#include "tests/support/LogCapture.h"

namespace testing_support {

class EngineFixture {
 public:
  explicit EngineFixture(engine::EngineSettings settings = {}) : engine_(std::move(settings)) {}

  engine::Engine& engine() { return engine_; }
  engine::Scene& scene() { return engine_.scene(); }
  LogCapture& log() { return log_; }

  // A scene built in code, woken as a loaded scene is.
  engine::Scene& load(const std::function<void(engine::Scene&)>& build, std::string name = "Test") {
    return engine_.scenes().loadBuilt(std::move(name), build);
  }
  void frames(int count, double dt = 1.0 / 60.0) {
    for (int i = 0; i < count; ++i) engine_.step(dt);
  }
  void frame(double dt = 1.0 / 60.0) { engine_.step(dt); }

 private:
  LogCapture log_;
  engine::Engine engine_;
};

}  // namespace testing_support
