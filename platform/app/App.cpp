#include "platform/app/App.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "platform/app/GifMovie.h"
#include "platform/app/RunRecording.h"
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

// The first scene's entry in the build list, once the scene files are installed; null (logged)
// when there is none.
const BuildEntry* firstScene(Engine& engine, const AppOptions& options, const AppDefinition& app) {
  if (auto fault = scene::installSceneFiles(engine)) {
    log(*fault);
    return nullptr;
  }
  std::string name = options.scene.empty() ? app.defaultScene : options.scene;
  const BuildEntry* entry = name.empty() ? engine.scenes().entry(0) : engine.scenes().entry(name);
  if (!entry) log("Scene '" + name + "' is not in the build list");
  return entry;
}

// The movie of a run: a picture of the screen each time the run's real time passes the next movie
// frame, and a progress line every ten seconds of movie.
class RunMovie {
 public:
  static std::unique_ptr<RunMovie> create(const AppOptions& options, Vec2 screen) {
    int height = std::max(1, static_cast<int>(std::lround(options.movieWidth * screen.y / screen.x)));
    std::string error;
    auto gif = GifMovie::create(*options.movie, options.movieWidth, height, options.movieFramesPerSecond, error);
    if (!gif) {
      log(error);
      return nullptr;
    }
    return std::unique_ptr<RunMovie>(new RunMovie(std::move(gif), options));
  }

  void afterFrame(Engine& engine, Systems& systems) {
    if (engine.clock().unscaledTime + 1e-9 < static_cast<double>(gif_->frames()) / fps_) return;
    if (!gif_->add(systems.offscreenPicture())) return;
    if (gif_->frames() % (fps_ * 10) == 0)
      log("Movie: " + std::to_string(gif_->frames()) + " frames so far (" + std::to_string(gif_->frames() / fps_) +
          " seconds)");
  }

  void finish() {
    if (!gif_->finish()) return log(gif_->error());
    std::error_code ignored;
    log("Movie written to " + file_.string() + ": " + std::to_string(gif_->frames()) + " frames of " +
        std::to_string(gif_->width()) + "x" + std::to_string(gif_->height()) + " at " + std::to_string(fps_) +
        " a second, " + std::to_string(std::filesystem::file_size(file_, ignored)) + " bytes");
  }

 private:
  RunMovie(std::unique_ptr<GifMovie> gif, const AppOptions& options)
      : gif_(std::move(gif)), file_(*options.movie), fps_(options.movieFramesPerSecond) {}

  std::unique_ptr<GifMovie> gif_;
  std::filesystem::path file_;
  int fps_;
};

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
  std::unique_ptr<RunReplayer> replayer;
  if (options.replay) {
    replayer = RunReplayer::open(*options.replay, app.program, EngineSettings{}.screenSize, error);
    if (!replayer) {
      log(error);
      return 1;
    }
    options.seed = replayer->header().seed;
    options.scene = replayer->header().firstScene;
  }
  if (!options.headless && !displayAvailable()) {
    log("No display found; running headless");
    options.headless = true;
  }

  EngineSettings settings;
  settings.seed = options.seed;
  // A replay keeps its store in memory: it starts from the recorded values and changes nothing.
  if (!replayer) settings.storeFile = storeFileIn(options.dataDir ? *options.dataDir : defaultDataDirectory());
  Engine engine(settings);
  Systems systems(engine, options);
  const BuildEntry* first = firstScene(engine, options, app);
  if (!first) return 1;
  std::unique_ptr<RunRecorder> recorder;
  if (replayer) replayer->restoreStore(engine);
  if (options.record)
    recorder = std::make_unique<RunRecorder>(
        engine, RecordingHeader{app.program, first->name, options.seed, buildIdentity(), engine.screenSize(), !options.headless, {}},
        *options.record);
  std::unique_ptr<RunMovie> movie = options.movie ? RunMovie::create(options, engine.screenSize()) : nullptr;
  if (options.movie && !movie) return 1;
  if (!engine.scenes().loadNow(*first)) return 1;
  // A replay sets the program up as the recorded run was, in a window or not.
  AppOptions startOptions = options;
  if (replayer) startOptions.headless = !replayer->header().windowed;
  if (app.onStart) app.onStart(engine, startOptions);

  SceneEntries entries;
  FrameHooks hooks;
  hooks.before = [&](double dt) {
    entries.note(engine);
    if (replayer) return replayer->beforeFrame(engine);
    if (app.beforeFrame) app.beforeFrame(engine);
    if (recorder) recorder->beforeFrame(dt);
    return dt;
  };
  hooks.after = [&] {
    if (recorder) recorder->afterFrame();
    if (movie) movie->afterFrame(engine, systems);
    return !replayer || (replayer->afterFrame(engine) && !replayer->finished());
  };
  std::optional<long> frames = replayer ? std::optional<long>(replayer->frameCount()) : options.frames;
  if (options.headless) {
    long last = frames.value_or(app.defaultHeadlessFrames);
    long shotAt = options.atFrame.value_or(last);
    for (long frame = 1; frame <= last && !engine.quitRequested(); ++frame) {
      engine.step(hooks.before(options.dt));
      if (options.screenshot && frame == shotAt) systems.screenshot(*options.screenshot);
      if (!hooks.after()) break;
    }
  } else {
    systems.runWindow(hooks, frames);
  }
  if (recorder) recorder->save();
  if (movie) movie->finish();
  bool diverged = replayer && !replayer->divergence().empty();
  if (replayer) log(diverged ? replayer->divergence() : replayer->finished() ? replayer->summary() : "Replay stopped before its end");
  engine.quit();
  int status = app.onFinish ? app.onFinish(engine, startOptions) : 0;
  return diverged ? 1 : status;
}

}  // namespace engine
