#include "platform/app/App.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "platform/app/Systems.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/store/DataDirectory.h"
#include "platform/core/store/KeyValueStore.h"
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

// Keeps the log going to a file as well, for as long as the program runs. The lines go to a
// temporary file beside it, flushed one by one, which becomes the file when the program ends.
class LogFile {
 public:
  explicit LogFile(const std::filesystem::path& file) : out_(file.string()) {
    if (!out_.error().empty()) {
      fail();
      return;
    }
    previous_ = setLogCapture([this](std::string_view line) {
      if (!failed_ && !(out_.write(line) && out_.write("\n") && out_.flush())) fail();
      if (previous_) previous_(line);
    });
  }
  ~LogFile() { finish(); }

  // Ends the file; false when any of it could not be written (told once).
  bool finish() {
    if (finished_) return !failed_;
    finished_ = true;
    if (failed_) return false;
    setLogCapture(std::move(previous_));
    if (!out_.commit()) fail();
    return !failed_;
  }

 private:
  void fail() {
    failed_ = true;  // first, so that the line below is not written to this file again
    log("log: " + out_.error());
  }

  AtomicFile out_;
  LogSink previous_;
  bool failed_ = false;
  bool finished_ = false;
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

std::string sceneNames(const SceneManager& scenes) {
  std::string names;
  for (const BuildEntry& entry : scenes.buildList()) names += (names.empty() ? "" : ", ") + entry.name;
  return names;
}

// Exit statuses: a command line that asks for what is not there, or a first scene that fails.
constexpr int kBadCommandLine = 2;
constexpr int kFailed = 1;

int loadFirstScene(Engine& engine, const AppOptions& options, const AppDefinition& app) {
  if (auto fault = scene::installSceneFiles(engine)) {
    log(*fault);
    return kFailed;
  }
  std::string name = options.scene.empty() ? app.defaultScene : options.scene;
  const BuildEntry* entry = name.empty() ? engine.scenes().entry(0) : engine.scenes().entry(name);
  if (!entry) {
    log("Scene '" + name + "' is not in the build list; the scenes are: " + sceneNames(engine.scenes()));
    return kBadCommandLine;
  }
  return engine.scenes().loadNow(*entry) ? 0 : kFailed;
}

// The command line's fault, or nothing: what one program cannot do with an option it takes.
std::optional<std::string> unfit(const AppOptions& options, const AppDefinition& app) {
  if (!options.arguments.empty()) return "unexpected argument '" + options.arguments.front() + "'";
  // The window loop draws to the screen only; saying so beats a picture that silently never comes.
  if (options.screenshot && !options.headless) return std::string("--screenshot needs --headless");
  const long frames = options.frames.value_or(app.defaultHeadlessFrames);
  if (options.headless && options.atFrame && *options.atFrame > frames) {
    return "--at-frame " + std::to_string(*options.atFrame) + " is past the last frame (" + std::to_string(frames) +
           ")";
  }
  return std::nullopt;
}

}  // namespace

int runApp(int argc, const char* const* argv, const AppDefinition& app) {
  std::string error;
  auto parsed = parseCommandLine(argc, argv, error);
  const bool noDisplay = parsed && !parsed->headless && !displayAvailable();
  if (noDisplay) parsed->headless = true;
  if (parsed) {
    if (auto fault = unfit(*parsed, app)) error = *fault;
  }
  if (!error.empty()) {
    std::fprintf(stderr, "%s: %s (see %s --help)\n", app.program.c_str(), error.c_str(), app.program.c_str());
    return kBadCommandLine;
  }
  AppOptions options = *parsed;
  if (options.help) {
    std::fputs(usage(app.program, app.summary).c_str(), stdout);
    return 0;
  }
#ifdef SIGXFSZ
  // A file grown past the size limit fails its write, which is told, instead of ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  std::unique_ptr<LogFile> logFile;
  if (options.logFile) logFile = std::make_unique<LogFile>(*options.logFile);
  if (noDisplay) log("No display found; running headless");

  EngineSettings settings;
  settings.seed = options.seed;
  settings.storeFile = storeFileIn(options.dataDir ? *options.dataDir : defaultDataDirectory());
  Engine engine(settings);
  Systems systems(engine, options);
  if (const int status = loadFirstScene(engine, options, app); status != 0) return status;
  if (app.onStart) app.onStart(engine, options);
  SceneEntries entries;
  auto beforeFrame = [&](Engine& e) {
    entries.note(e);
    if (app.beforeFrame) app.beforeFrame(e);
  };

  bool screenshotDone = false;
  bool writesFailed = false;
  if (options.headless) {
    long frames = options.frames.value_or(app.defaultHeadlessFrames);
    long shotAt = options.atFrame.value_or(frames);
    for (long frame = 1; frame <= frames && !engine.quitRequested(); ++frame) {
      beforeFrame(engine);
      engine.step(options.dt);
      if (options.screenshot && frame == shotAt) {
        screenshotDone = true;
        writesFailed |= !systems.screenshot(*options.screenshot);
      }
    }
  } else {
    systems.runWindow(app.title.empty() ? app.program : app.title, beforeFrame, options.frames);
  }
  if (options.screenshot && !screenshotDone) {
    log("screenshot: " + options.screenshot->string() + " not written: the run ended before its frame");
    writesFailed = true;
  }
  engine.quit();
  const int status = app.onFinish ? app.onFinish(engine, options) : 0;
  writesFailed |= engine.store().reportUnsaved();
  if (logFile) writesFailed |= !logFile->finish();
  return status == 0 && writesFailed ? kFailed : status;
}

}  // namespace engine
