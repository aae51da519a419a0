// The headless harness of tests, bots and screenshots: an engine with every system installed,
// a captured log, scenes loaded from the build list, from a file or built in code, frames at
// given frame times, and input injected as a player would give it.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/Systems.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Bitmap.h"

namespace engine {

class Harness {
 public:
  struct Options {
    std::uint64_t seed = 1;
    std::optional<std::filesystem::path> storeFile;  // none: the store lives in memory
    bool echoLog = false;                            // also print the log to standard error
    bool keepLog = true;                             // keep the lines for logLines() (off for long runs)
  };

  Harness();
  explicit Harness(Options options);
  ~Harness();

  Engine& engine() { return engine_; }
  Scene& scene() { return engine_.scene(); }

  // A scene of the build list by name, or a scene file by path. False (with the fault in the
  // log) when it was refused.
  [[nodiscard]] bool load(std::string_view scene);
  Scene& build(const std::function<void(Scene&)>& fill, std::string name = "Built");

  // The screen of a window of `points` (a phone: 390 x 844) filled by the design, as a program
  // that fills its window shows it, with what covers the window's edges and whether it is held
  // in the hand. Applies from the next frame's layout on.
  void setWindow(Vec2 points, ScreenInsets insets = {}, bool handheld = false) {
    engine_.setScreen(ScreenShape::ofWindow(points, EngineSettings{}.screenSize, insets, handheld));
  }

  void step(double dt = 1.0 / 60.0) { engine_.step(dt); }
  void steps(int count, double dt = 1.0 / 60.0);
  // Steps until `done` holds or `limit` frames have run; whether it held.
  bool stepUntil(const std::function<bool()>& done, int limit, double dt = 1.0 / 60.0);

  // Input, applied at the start of the next frame.
  void pointerDown(Vec2 screen);
  void pointerUp();
  // Presses and releases the mouse on the middle of `object`'s rectangle over two frames.
  void click(const SceneObject& object);
  void key(KeyCode key);  // down in the next frame, up in the one after

  const std::vector<std::string>& logLines() const { return log_; }
  bool logContains(std::string_view fragment) const;
  std::size_t logCount(std::string_view fragment) const;
  void clearLog() { log_.clear(); }

  Fault screenshot(const std::filesystem::path& file) { return systems_.screenshot(file); }
  // Draws the current frame offscreen, as a screenshot would, without writing it anywhere.
  void renderOffscreen() { systems_.renderOffscreen(); }
  // The current frame drawn offscreen (empty when it cannot be drawn).
  Bitmap picture() { return systems_.offscreenPicture(); }

 private:
  std::vector<std::string> log_;
  LogSink previousLog_;
  Options options_;
  Engine engine_;
  Systems systems_;
};

// The middle of an object's rectangle on the screen (its position when it has no rectangle).
Vec2 screenCenterOf(const SceneObject& object);

}  // namespace engine
