#include "platform/app/App.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "platform/app/Systems.h"
#include "platform/core/Log.h"
#include "platform/core/store/DataDirectory.h"
#include "platform/scene/SceneLoader.h"

namespace engine {

bool displayAvailable() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && (std::string(driver) == "dummy" || std::string(driver) == "offscreen")) return false;
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

namespace {

// Keeps the log going to a file as well, for as long as the program runs.
class LogFile {
 public:
  explicit LogFile(const std::filesystem::path& file) : out_(file, std::ios::app) {
    if (!out_) {
      log("Cannot write the log file " + file.string());
      return;
    }
    previous_ = setLogCapture([this](std::string_view line) {
      out_ << line << '\n';
      out_.flush();
      if (previous_) previous_(line);
    });
  }
  ~LogFile() {
    if (out_) setLogCapture(std::move(previous_));
  }

 private:
  std::ofstream out_;
  LogSink previous_;
};

// Names in the log each scene the program enters, so that a run can be followed from its log.
// Two scenes in a row are never at one address: the next is built while the last still lives.
class SceneEntries {
 public:
  void note(Engine& engine) {
    if (!engine.scenes().hasActive() || &engine.scene() == last_) return;
    last_ = &engine.scene();
    log("Scene '" + last_->name() + "' started");
  }

 private:
  const Scene* last_ = nullptr;
};

bool loadFirstScene(Engine& engine, const AppOptions& options, const AppDefinition& app) {
  if (auto fault = scene::installSceneFiles(engine)) {
    log(*fault);
    return false;
  }
  std::string name = options.scene.empty() ? app.defaultScene : options.scene;
  const BuildEntry* entry = name.empty() ? engine.scenes().entry(0) : engine.scenes().entry(name);
  if (!entry) {
    log("Scene '" + name + "' is not in the build list");
    return false;
  }
  return engine.scenes().loadNow(*entry);
}

}  // namespace

int runApp(int argc, const char* const* argv, const AppDefinition& app) {
  std::string error;
  auto parsed = parseCommandLine(argc, argv, error);
  if (!parsed) {
    std::fprintf(stderr, "%s: %s\n%s", app.program.c_str(), error.c_str(), usage(app.program, app.summary).c_str());
    return 2;
  }
  AppOptions options = *parsed;
  if (options.help) {
    std::fputs(usage(app.program, app.summary).c_str(), stdout);
    return 0;
  }
  std::unique_ptr<LogFile> logFile;
  if (options.logFile) logFile = std::make_unique<LogFile>(*options.logFile);
  if (!options.headless && !displayAvailable()) {
    log("No display found; running headless");
    options.headless = true;
  }

  EngineSettings settings;
  settings.seed = options.seed;
  settings.storeFile = storeFileIn(options.dataDir ? *options.dataDir : defaultDataDirectory());
  Engine engine(settings);
  Systems systems(engine, options);
  if (!loadFirstScene(engine, options, app)) return 1;
  if (app.onStart) app.onStart(engine, options);
  SceneEntries entries;
  auto beforeFrame = [&](Engine& e) {
    entries.note(e);
    if (app.beforeFrame) app.beforeFrame(e);
  };

  if (options.headless) {
    long frames = options.frames.value_or(app.defaultHeadlessFrames);
    long shotAt = options.atFrame.value_or(frames);
    for (long frame = 1; frame <= frames && !engine.quitRequested(); ++frame) {
      beforeFrame(engine);
      engine.step(options.dt);
      if (options.screenshot && frame == shotAt) systems.screenshot(*options.screenshot);
    }
  } else {
    systems.runWindow(beforeFrame, options.frames);
  }
  engine.quit();
  return app.onFinish ? app.onFinish(engine, options) : 0;
}

}  // namespace engine
