// The engine's systems for a program: scene files, user interface, physics, animation,
// tweening, audio and rendering, installed into one engine; the window loop and screenshots.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/app/CommandLine.h"
#include "platform/core/Engine.h"

namespace engine {

class RenderBackend;
class AudioSystem;
class SceneRenderer;

class Systems {
 public:
  Systems(Engine& engine, const AppOptions& options);
  ~Systems();

  // Draws the current frame offscreen and writes it to a PNG file; false (with a log line) on failure.
  bool screenshot(const std::filesystem::path& file);
  // Draws the current frame into the offscreen picture that screenshots are taken from.
  void renderOffscreen();
  // The windowed loop: events, frames paced by vertical sync or the target frame rate, drawing.
  // Falls back to a headless run (with a log line) when no window can be opened.
  void runWindow(const std::string& title, const std::function<void(Engine&)>& beforeFrame,
                 std::optional<long> frames);

 private:
  void paint(RenderBackend& backend);

  Engine& engine_;
  AppOptions options_;
  AudioSystem* audio_ = nullptr;
  std::unique_ptr<SceneRenderer> renderer_;
  std::unique_ptr<RenderBackend> offscreen_;
};

}  // namespace engine
