// The engine's systems for a program: scene files, user interface, physics, animation,
// tweening, audio and rendering, installed into one engine; the window loop and screenshots.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/app/CommandLine.h"
#include "platform/core/Engine.h"
#include "platform/core/Fault.h"

namespace engine {

class RenderBackend;
class AudioSystem;
class SceneRenderer;
class WindowRun;
struct Bitmap;
struct FrameHooks;

class Systems {
 public:
  Systems(Engine& engine, const AppOptions& options);
  ~Systems();

  // Draws the current frame offscreen and writes it to a PNG file (logging that it did).
  Fault screenshot(const std::filesystem::path& file);
  // Draws the current frame into the offscreen picture that screenshots are taken from.
  void renderOffscreen();
  // Draws the current frame offscreen and returns it (empty when it cannot be drawn).
  Bitmap offscreenPicture();
  // The program's window with its frame loop, or why none can be opened. With `fillWindow` the
  // screen takes the window's shape (see WindowRun).
  Result<std::unique_ptr<WindowRun>> openWindow(const std::string& title, const FrameHooks& hooks,
                                                std::optional<long> frames, bool fillWindow);

 private:
  void paint(RenderBackend& backend);

  Engine& engine_;
  AppOptions options_;
  AudioSystem* audio_ = nullptr;
  std::unique_ptr<SceneRenderer> renderer_;
  std::unique_ptr<RenderBackend> offscreen_;
};

}  // namespace engine
