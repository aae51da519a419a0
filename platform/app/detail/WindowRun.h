// The windowed program between two frames: its window, drawing and frame clock. One frame is one
// step(); the desktop calls it in its own loop, the browser once per animation frame.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "platform/app/detail/BrowserPage.h"
#include "platform/app/detail/Window.h"
#include "platform/app/detail/WindowClipboard.h"
#include "platform/core/Engine.h"

namespace engine {

class RenderBackend;
class WindowRenderBackend;

// What a program does around each frame: `before` takes the real frame time (once every input is
// fed) and returns the one to step with; `after` returns false to end the run.
struct FrameHooks {
  std::function<double(double)> before;
  std::function<bool()> after;
};

class WindowRun {
 public:
  // `hooks` must outlive the run; `frames`, when given, ends it after that many frames. With
  // `fillWindow` the engine screen takes the window's shape (its design size grown along one
  // side) and follows it; without, it keeps its size and shows letterboxed.
  WindowRun(Engine& engine, std::unique_ptr<Window> window, std::unique_ptr<WindowRenderBackend> backend,
            const FrameHooks& hooks, std::optional<long> frames, bool fillWindow,
            std::function<void(RenderBackend&)> paint);
  ~WindowRun();
  WindowRun(const WindowRun&) = delete;
  WindowRun& operator=(const WindowRun&) = delete;

  // One frame: the window's events, the engine's step, drawing; false once the program ends (in the
  // browser, only when its frames are counted or its hooks end it: the page ignores a quit).
  bool step();
  // Without vertical sync the target frame rate paces the loop.
  void pace() const;

 private:
  void followWindowShape();

  Engine& engine_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<WindowRenderBackend> backend_;
  const FrameHooks& hooks_;
  std::optional<long> frames_;
  bool fillWindow_;
  Vec2 design_;  // the screen the program was made for
  std::function<void(RenderBackend&)> paint_;
  WindowClipboard clipboard_;
  std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
  long frame_ = 0;
#ifdef __EMSCRIPTEN__
  BrowserPage page_{engine_, *window_};
#endif
};

}  // namespace engine
