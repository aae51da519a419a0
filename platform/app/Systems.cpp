#include "platform/app/Systems.h"

#include <SDL.h>

#include <chrono>
#include <exception>
#include <string>
#include <thread>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/app/Window.h"
#include "platform/app/WindowClipboard.h"
#include "platform/anim/AnimationService.h"
#include "platform/audio/AudioService.h"
#include "platform/core/Log.h"
#include "platform/core/store/KeyValueStore.h"
#include "platform/physics2d/PhysicsWorld2D.h"
#include "platform/render/Bitmap.h"
#include "platform/render/OffscreenRenderBackend.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/tweening/TweenRunner.h"
#include "platform/ui/UiSystem.h"

namespace engine {

Systems::Systems(Engine& engine, const AppOptions& options)
    : engine_(engine), options_(options), renderer_(std::make_unique<SceneRenderer>()) {
  installPhysics2D(engine);
  ui::installUi(engine);
  installAnimation(engine);
  installTweening(engine);
  bool silent = options.headless || options.mute;
  audio_ = &installAudio(engine, silent ? AudioOutput::Silent : AudioOutput::Device);
}

Systems::~Systems() = default;

void Systems::paint(RenderBackend& backend) {
  if (engine_.scenes().hasActive()) renderer_->render(engine_.scene(), backend);
}

void Systems::renderOffscreen() {
  if (!offscreen_) {
    Vec2 size = engine_.screenSize();
    offscreen_ = makeOffscreenBackend(static_cast<int>(size.x), static_cast<int>(size.y), options_.screenshotShrink);
    if (!offscreen_) return;
  }
  paint(*offscreen_);
}

Bitmap Systems::offscreenPicture() {
  renderOffscreen();
  return offscreen_ ? offscreen_->capture() : Bitmap{};
}

bool Systems::screenshot(const std::filesystem::path& file) {
  renderOffscreen();
  if (!offscreen_) {
    log("screenshot: cannot write " + file.string() + ": no offscreen renderer");
    return false;
  }
  if (const std::string error = savePng(offscreen_->capture(), file);
      !error.empty()) {
    log("screenshot: " + error);
    return false;
  }
  log("Screenshot written to " + file.string());
  return true;
}

namespace {

// The windowed program between two frames.
struct WindowRun {
  WindowRun(Engine& e, std::unique_ptr<Window> w, std::unique_ptr<RenderBackend> b, const FrameHooks& h,
            std::optional<long> count, std::function<void(RenderBackend&)> painter)
      : engine(e), window(std::move(w)), backend(std::move(b)), hooks(h), frames(count), paint(std::move(painter)) {}

  Engine& engine;
  std::unique_ptr<Window> window;
  std::unique_ptr<RenderBackend> backend;
  const FrameHooks& hooks;
  std::optional<long> frames;
  std::function<void(RenderBackend&)> paint;
  WindowClipboard clipboard;
  std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
  long frame = 0;
  std::uint64_t storeWrites = engine.store().fileWrites();

  // One frame: the window's events, the engine's step, drawing; false once the program ends.
  bool step() {
    if (frames && ++frame > *frames) return false;
    if (!window->pumpEvents(engine.input())) engine.requestQuit();
    if (engine.quitRequested()) return false;
    // Whole microseconds, which a recording keeps in a few bytes.
    auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - last);
    last += elapsed;
    engine.step(hooks.before(static_cast<double>(elapsed.count()) / 1e6));
    paint(*backend);
#ifdef __EMSCRIPTEN__
    // The page keeps its files in memory: a store write is copied to the browser's database.
    if (engine.store().fileWrites() != storeWrites) {
      storeWrites = engine.store().fileWrites();
      EM_ASM(Module.saveFiles());
    }
#endif
    return hooks.after();
  }

  // Without vertical sync the target frame rate paces the loop.
  void pace() const {
    const Clock& c = engine.clock();
    if (c.vSyncCount == 0 && c.targetFrameRate > 0)
      std::this_thread::sleep_until(last + std::chrono::duration<double>(1.0 / c.targetFrameRate));
  }
};

#ifdef __EMSCRIPTEN__
// The browser calls this once per animation frame; the frame rate follows the display's. A fault
// that escapes the frame ends the loop with its message, where the desktop would end the program.
void browserFrame(void* run) {
  try {
    if (!static_cast<WindowRun*>(run)->step()) emscripten_cancel_main_loop();
  } catch (const std::exception& e) {
    log(std::string("The frame failed: ") + e.what());
    emscripten_cancel_main_loop();
  }
}
#endif

}  // namespace

void Systems::runWindow(const std::string& title, const FrameHooks& hooks, std::optional<long> frames) {
  auto window = Window::open(options_.scene.empty() ? title : title + ": " + options_.scene, engine_.screenSize(),
                             options_.windowSize);
  std::unique_ptr<RenderBackend> backend;
  if (window) {
    Vec2 size = engine_.screenSize();
    backend = makeWindowBackend(window->handle(), static_cast<int>(size.x), static_cast<int>(size.y));
  }
  if (!backend) {
    log("No window; running headless");
    for (long frame = 1; frame <= frames.value_or(600) && !engine_.quitRequested(); ++frame) {
      engine_.step(hooks.before(options_.dt));
      if (!hooks.after()) break;
    }
    return;
  }
  WindowRun run(engine_, std::move(window), std::move(backend), hooks, frames,
                [this](RenderBackend& target) { paint(target); });
#ifdef __EMSCRIPTEN__
  // The browser owns the loop: this call never returns, and what lives on the stack stays.
  emscripten_set_main_loop_arg(browserFrame, &run, 0, true);
#else
  while (run.step()) run.pace();
#endif
}

}  // namespace engine
