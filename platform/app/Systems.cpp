#include "platform/app/Systems.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "platform/app/Window.h"
#include "platform/app/WindowClipboard.h"
#include "platform/anim/AnimationService.h"
#include "platform/audio/AudioService.h"
#include "platform/core/Log.h"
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

void Systems::runWindow(const std::string& title, const std::function<void(Engine&)>& beforeFrame,
                        std::optional<long> frames) {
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
      if (beforeFrame) beforeFrame(engine_);
      engine_.step(options_.dt);
    }
    return;
  }
  WindowClipboard clipboard;
  using clock = std::chrono::steady_clock;
  auto last = clock::now();
  for (long frame = 1; !frames || frame <= *frames; ++frame) {
    if (!window->pumpEvents(engine_.input())) engine_.requestQuit();
    if (engine_.quitRequested()) break;
    auto now = clock::now();
    double dt = std::chrono::duration<double>(now - last).count();
    last = now;
    if (beforeFrame) beforeFrame(engine_);
    engine_.step(dt);
    paint(*backend);
    // Without vertical sync the target frame rate paces the loop.
    const Clock& c = engine_.clock();
    if (c.vSyncCount == 0 && c.targetFrameRate > 0) {
      auto next = now + std::chrono::duration<double>(1.0 / c.targetFrameRate);
      std::this_thread::sleep_until(next);
    }
  }
}

}  // namespace engine
