#include "platform/app/Systems.h"

#include "platform/core/Log.h"

namespace engine {

Systems::Systems(Engine& engine, const AppOptions& options) : engine_(engine), options_(options) {}

Systems::~Systems() = default;

bool Systems::screenshot(const std::filesystem::path& file) {
  log("Screenshots need the renderer, which this build does not have yet: " + file.string());
  return false;
}

void Systems::runWindow(const std::function<void(Engine&)>& beforeFrame, std::optional<long> frames) {
  log("This build has no window yet; running headless");
  for (long frame = 1; frame <= frames.value_or(600) && !engine_.quitRequested(); ++frame) {
    if (beforeFrame) beforeFrame(engine_);
    engine_.step(options_.dt);
  }
}

}  // namespace engine
