// The command line shared by every program.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Fault.h"

namespace engine {

struct WindowSize {
  int width = 0, height = 0;  // in window points
};

struct AppOptions {
  bool headless = false;
  std::optional<long> frames;  // stop after this many frames
  double dt = 1.0 / 60.0;      // frame time when headless
  std::optional<std::uint64_t> seed;  // none: a new one from the system's entropy
  std::optional<std::filesystem::path> screenshot;
  std::optional<long> atFrame;  // frame of the screenshot (default: the last)
  int screenshotShrink = 1;     // the screenshot this many times smaller on each side
  std::optional<std::filesystem::path> dataDir;
  std::string scene;
  bool mute = false;
  std::optional<WindowSize> windowSize;  // none: half the screen's size
  std::optional<std::filesystem::path> logFile;
  std::optional<std::filesystem::path> record;  // write a recording of the run here
  std::optional<std::filesystem::path> replay;  // replay this recording instead of taking input
  std::optional<std::filesystem::path> movie;   // an animated GIF of the run
  int movieFramesPerSecond = 15;
  int movieWidth = 270;  // its height keeps the screen's shape
  bool help = false;
  std::vector<std::string> arguments;  // what is not an option (files, for the checker)
};

// A seed from the system's entropy, so that every launch without --seed plays a new game.
std::uint64_t freshSeed();

// The options of argv, or the fault of the first that is wrong.
Result<AppOptions> parseCommandLine(int argc, const char* const* argv);
std::string usage(const std::string& program, const std::string& summary);

}  // namespace engine
