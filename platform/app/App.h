// Runs a program on the engine: the common command line, the engine's systems, a window when
// there is a display (else headless), frame pacing, screenshots, and the store flushed at exit.
#pragma once

#include <functional>
#include <string>

#include "platform/app/CommandLine.h"
#include "platform/core/Engine.h"

namespace engine {

struct AppDefinition {
  std::string program;
  std::string title;         // of the window (the scene's name follows when --scene is given)
  std::string summary;       // one paragraph for --help
  std::string defaultScene;  // when --scene is not given
  long defaultHeadlessFrames = 600;
  // The screen takes the window's shape, its design size grown along one side, instead of
  // showing letterboxed; headless, --window gives the shape.
  bool fillWindow = false;
  // Called once the scene files are installed, before the first scene is built: a program that
  // builds some scenes its own way sets that up here.
  std::function<void(Engine&)> onScenesInstalled;
  // Called once the first scene is loaded, before the first frame.
  std::function<void(Engine&, const AppOptions&)> onStart;
  // Called before every frame (bots feed input here), except in a replay, which feeds the recorded.
  std::function<void(Engine&)> beforeFrame;
  // Called after the last frame; returns the exit status.
  std::function<int(Engine&, const AppOptions&)> onFinish;
};

int runApp(int argc, const char* const* argv, const AppDefinition& app);

// Whether a display is there to open a window on.
bool displayAvailable();

}  // namespace engine
