// The engine's systems for a program: scene files, user interface, physics, animation,
// tweening, audio and rendering, installed into one engine.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "platform/app/CommandLine.h"
#include "platform/core/Engine.h"

namespace engine {

class Systems {
 public:
  Systems(Engine& engine, const AppOptions& options);
  ~Systems();

  // Writes the current screen to a PNG file; false (with a log line) when it cannot.
  bool screenshot(const std::filesystem::path& file);
  // The windowed loop: events, frames paced by the target frame rate or vertical sync, drawing.
  void runWindow(const std::function<void(Engine&)>& beforeFrame, std::optional<long> frames);

 private:
  Engine& engine_;
  AppOptions options_;
};

}  // namespace engine
