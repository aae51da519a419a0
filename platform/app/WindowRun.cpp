#include "platform/app/WindowRun.h"

#include <thread>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/core/store/KeyValueStore.h"
#include "platform/render/RenderBackend.h"

namespace engine {

WindowRun::WindowRun(Engine& engine, std::unique_ptr<Window> window, std::unique_ptr<RenderBackend> backend,
                     const FrameHooks& hooks, std::optional<long> frames, std::function<void(RenderBackend&)> paint)
    : engine_(engine),
      window_(std::move(window)),
      backend_(std::move(backend)),
      hooks_(hooks),
      frames_(frames),
      paint_(std::move(paint)),
      clipboard_(engine),
      storeWrites_(engine.store().fileWrites()) {}

WindowRun::~WindowRun() = default;

bool WindowRun::step() {
  if (frames_ && ++frame_ > *frames_) return false;
  if (!window_->pumpEvents(engine_.input())) engine_.requestQuit();
  if (engine_.quitRequested()) return false;
  // Whole microseconds, which a recording keeps in a few bytes.
  auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - last_);
  last_ += elapsed;
  engine_.step(hooks_.before(static_cast<double>(elapsed.count()) / 1e6));
  paint_(*backend_);
#ifdef __EMSCRIPTEN__
  // The page keeps its files in memory: a store write is copied to the browser's database.
  if (engine_.store().fileWrites() != storeWrites_) {
    storeWrites_ = engine_.store().fileWrites();
    EM_ASM(Module.saveFiles());
  }
#endif
  return hooks_.after();
}

void WindowRun::pace() const {
  const Clock& c = engine_.clock();
  if (c.vSyncCount == 0 && c.targetFrameRate > 0)
    std::this_thread::sleep_until(last_ + std::chrono::duration<double>(1.0 / c.targetFrameRate));
}

}  // namespace engine
