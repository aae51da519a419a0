/*
 * Installs the engine's systems and draws its scene, either offscreen for pictures or into a
 * window. Every drawing goes through paint(), which takes the backend as its target. The offscreen
 * backend is made at the first picture and kept for later ones, while openWindow() hands a window
 * and its own backend to a WindowRun that calls back into paint().
 */
#include "platform/app/Systems.h"

#include <string>

#include "platform/app/detail/Window.h"
#include "platform/app/detail/WindowRun.h"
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
    : engine_(engine), options_(options), renderer_(std::make_unique<SceneRenderer>(engine)) {
  installPhysics2D(engine);
  ui::installUi(engine);
  installAnimation(engine);
  installTweening(engine);
  // A silent program still gets the audio system, only with an output that plays nothing.
  bool silent = options.headless || options.mute;
  audio_ = &installAudio(engine, silent ? AudioOutput::Silent : AudioOutput::Device);
}

// Defined here because the header only declares the types that the unique_ptrs must delete.
Systems::~Systems() = default;

// Without an active scene nothing is drawn.
void Systems::paint(RenderBackend& backend) {
  if (engine_.scenes().hasActive()) renderer_->render(engine_.scene(), backend);
}

void Systems::renderOffscreen() {
  // Made again when the screen has changed its shape.
  if (offscreen_ && offscreen_->screenSize() != engine_.screenSize())
    offscreen_.reset();
  // When no backend can be made offscreen_ stays null, which the callers test, and the next call
  // tries again.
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

// Draws first, so the picture shows the scene as it is now; the log line comes only after a
// successful write.
Fault Systems::screenshot(const std::filesystem::path& file) {
  renderOffscreen();
  if (!offscreen_) return Fault("screenshot: cannot write " + file.string() + ": no offscreen renderer");
  if (Fault fault = savePng(offscreen_->capture(), file)) return Fault("screenshot: " + fault.message());
  log("Screenshot written to " + file.string());
  return {};
}

Result<std::unique_ptr<WindowRun>> Systems::openWindow(const std::string& title, const FrameHooks& hooks,
                                                       std::optional<long> frames, bool fillWindow) {
  // With the scene option set, "Game" becomes "Game: Level1".
  auto window = Window::open(options_.scene.empty() ? title : title + ": " + options_.scene, engine_.screenSize(),
                             options_.windowSize);
  if (!window) return window.fault();
  Vec2 size = engine_.screenSize();
  // The backend is given the engine's screen size, not the window's, which may differ through the
  // windowSize option.
  auto backend = makeWindowBackend((*window)->handle(), static_cast<int>(size.x), static_cast<int>(size.y));
  if (!backend) return backend.fault();
  // The callback holds `this`, so these systems must outlive the WindowRun.
  return std::make_unique<WindowRun>(engine_, *std::move(window), *std::move(backend), hooks, frames, fillWindow,
                                     [this](RenderBackend& target) { paint(target); });
}

}  // namespace engine
