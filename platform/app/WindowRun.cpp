/*
 * Drives a windowed program one frame at a time. A step fits the screen to the window if asked,
 * feeds the events, measures the time since the last step, passes it through the hooks to the
 * engine, and paints. The caller repeats step() until it returns false, with pace() between steps
 * where it wants the frame rate held.
 */
#include "platform/app/detail/WindowRun.h"

#include <cmath>
#include <string>
#include <thread>
#include <utility>

#include "platform/core/Log.h"
#include "platform/render/SdlRenderBackend.h"

namespace engine {

WindowRun::WindowRun(Engine& engine, std::unique_ptr<Window> window, std::unique_ptr<WindowRenderBackend> backend,
                     const FrameHooks& hooks, std::optional<long> frames, bool fillWindow,
                     std::function<void(RenderBackend&)> paint)
    : engine_(engine),
      window_(std::move(window)),
      backend_(std::move(backend)),
      hooks_(hooks),
      frames_(frames),
      fillWindow_(fillWindow),
      design_(engine.screenSize()),
      paint_(std::move(paint)),
      clipboard_(engine) {}

WindowRun::~WindowRun() = default;

// Engine, window and backend must agree on the screen size, or input and drawing would use
// different scales; all three change together, and only when the shape differs.
void WindowRun::followWindowShape() {
  ScreenShape shape = window_->screenShape(design_);
  if (shape == engine_.screen()) return;
  engine_.setScreen(shape);
  window_->showScreen(shape.size);
  backend_->setScreenSize(shape.size);
  const Rect& safe = shape.safeArea;
  auto whole = [](float v) { return std::to_string(std::lround(v)); };
  log("Screen: " + whole(shape.size.x) + " x " + whole(shape.size.y) + ", safe from " + whole(safe.x) + ", " +
      whole(safe.y) + " to " + whole(safe.xMax()) + ", " + whole(safe.yMax()) + (shape.handheld ? ", held in the hand" : ""));
}

bool WindowRun::step() {
  // Counted before any work: with a limit of 3, the fourth call returns false without running a
  // frame.
  if (frames_ && ++frame_ > *frames_) return false;
  // Before the events, whose positions are read on the screen as the window now shows it.
  if (fillWindow_) followWindowShape();
  if (!window_->pumpEvents(engine_.input())) engine_.requestQuit();
#ifdef __EMSCRIPTEN__
  page_.beforeStep();
#else
  if (engine_.quitRequested()) return false;
#endif
  // Whole microseconds, which a recording keeps in a few bytes.
  auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - last_);
  // Advancing by the truncated time, not to the present, carries the lost fraction of a
  // microsecond into the next frame, so rounding does not add up.
  last_ += elapsed;
  engine_.step(hooks_.before(static_cast<double>(elapsed.count()) / 1e6));
  paint_(*backend_);
#ifdef __EMSCRIPTEN__
  page_.afterStep();
#endif
  return hooks_.after();
}

// Sleeps until one frame length after the step's time measurement, so work since then is included:
// at 50 frames per second, 12 ms of work leaves about 8 ms of sleep.
void WindowRun::pace() const {
  const Clock& c = engine_.clock();
  if (c.vSyncCount == 0 && c.targetFrameRate > 0)
    std::this_thread::sleep_until(last_ + std::chrono::duration<double>(1.0 / c.targetFrameRate));
}

}  // namespace engine
