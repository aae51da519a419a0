#include "platform/app/App.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/app/RunRecording.h"
#include "platform/app/Systems.h"
#include "platform/app/detail/BrowserPage.h"
#include "platform/app/detail/GifMovie.h"
#include "platform/app/detail/WindowRun.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Utf8.h"
#include "platform/core/store/DataDirectory.h"
#include "platform/core/store/KeyValueStore.h"
#include "platform/scene/SceneLoader.h"

namespace engine {

bool displayAvailable() {
#ifdef __EMSCRIPTEN__
  return true;  // the page's canvas
#else
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && (std::string(driver) == "dummy" || std::string(driver) == "offscreen")) return false;
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
#endif
}

namespace {

// Keeps the log going to a file as well, for as long as the program runs. Unlike the other files
// the programs write, the log is not replaced whole at the end: it grows line by line, each line
// flushed, so that it can be followed while the program runs and keeps what led up to a crash.
// Every write is checked; the first failure is told and the rest of the file is given up. Only a
// regular file is taken: a pipe would block the program, and a device is no log.
class LogFile {
 public:
  explicit LogFile(const std::filesystem::path& file) : name_(file.string()) {
    Result<std::FILE*> opened = openRegular(name_);
    if (!opened) {
      fail("cannot open", opened.fault().message());
      return;
    }
    out_ = *opened;
    previous_ = setLogCapture([this](std::string_view line) {
      if (!failed_ && (std::fwrite(line.data(), 1, line.size(), out_) != line.size() || std::fputc('\n', out_) == EOF ||
                       std::fflush(out_) != 0)) {
        fail("cannot write", std::strerror(errno));
      }
      if (previous_) previous_(line);
    });
  }
  ~LogFile() { finish(); }

  // Ends the file; false when any of it could not be written (told once).
  bool finish() {
    if (!out_) return !failed_;
    setLogCapture(std::move(previous_));
    if (std::fclose(std::exchange(out_, nullptr)) != 0 && !failed_) fail("cannot write", std::strerror(errno));
    return !failed_;
  }

 private:
  void fail(const char* what, const std::string& why) {
    failed_ = true;  // first, so that the line below is not written to this file again
    log(std::string("log: ") + what + " " + name_ + ": " + why);
  }

  // Looked at before it is opened, since opening a device may already do something, and again
  // once open; the open itself never waits.
  static Result<std::FILE*> openRegular(const std::string& name) {
    const Fault notRegular("it is not a regular file");
    struct stat status {};
    if (::stat(name.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) return notRegular;
    constexpr int kFlags = O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const int descriptor = ::open(name.c_str(), kFlags, 0666);
    if (descriptor < 0) return Fault(std::strerror(errno));
    std::FILE* out = nullptr;
    Fault why;
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) why = notRegular;
    else if (::fcntl(descriptor, F_SETFL, O_WRONLY | O_APPEND) != 0 || !(out = ::fdopen(descriptor, "a")))
      why = Fault(std::strerror(errno));
    if (why) {
      ::close(descriptor);
      return why;
    }
    return out;
  }

  std::string name_;
  std::FILE* out_ = nullptr;
  LogSink previous_;
  bool failed_ = false;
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

// Exit statuses: a command line that asks for what is not there, or a first scene or write that fails.
constexpr int kBadCommandLine = 2;
constexpr int kFailed = 1;

// The first scene's entry in the build list, once the scene files are installed; null, with the
// fault logged and `status` set, when there is none.
const BuildEntry* firstScene(Engine& engine, const AppOptions& options, const AppDefinition& app, int& status) {
  if (Fault fault = scene::installSceneFiles(engine)) {
    log(fault.message());
    status = kFailed;
    return nullptr;
  }
  if (app.onScenesInstalled) app.onScenesInstalled(engine);
  std::string name = options.scene.empty() ? app.defaultScene : options.scene;
  const BuildEntry* entry = name.empty() ? engine.scenes().entry(0) : engine.scenes().entry(name);
  if (!entry) {
    log("Scene '" + name + "' is not in the build list; the scenes are: " + sceneNames(engine.scenes()));
    // A name from a recording is the recording's fault, not the command line's.
    status = options.replay ? kFailed : kBadCommandLine;
  }
  return entry;
}

// The command line's fault: what one program cannot do with an option it takes.
Fault unfit(const AppOptions& options, const AppDefinition& app) {
  if (!options.arguments.empty()) return Fault("unexpected argument '" + options.arguments.front() + "'");
  // The window loop draws to the screen only; saying so beats a picture that silently never comes.
  if (options.screenshot && !options.headless) return Fault("--screenshot needs --headless");
  // A replay runs the frames of its recording.
  if (options.replay && options.frames) return Fault("--frames cannot be used with --replay");
  const long frames = options.frames.value_or(app.defaultHeadlessFrames);
  if (options.headless && !options.replay && options.atFrame && *options.atFrame > frames) {
    return Fault("--at-frame " + std::to_string(*options.atFrame) + " is past the last frame (" +
                 std::to_string(frames) + ")");
  }
  return {};
}

// The movie of a run: a picture of the screen each time the run's real time passes the next movie
// frame, and a progress line every ten seconds of movie.
class RunMovie {
 public:
  static Result<std::unique_ptr<RunMovie>> create(const AppOptions& options, Vec2 screen) {
    int height = std::max(1, static_cast<int>(std::lround(options.movieWidth * screen.y / screen.x)));
    auto gif = GifMovie::create(*options.movie, options.movieWidth, height, options.movieFramesPerSecond);
    if (!gif) return gif.fault();
    return std::unique_ptr<RunMovie>(new RunMovie(*std::move(gif), options));
  }

  void afterFrame(Engine& engine, Systems& systems) {
    if (engine.clock().unscaledTime + 1e-9 < static_cast<double>(gif_->frames()) / fps_) return;
    if (!gif_->add(systems.offscreenPicture())) return;
    if (gif_->frames() % (fps_ * 10) == 0)
      log("Movie: " + std::to_string(gif_->frames()) + " frames so far (" + std::to_string(gif_->frames() / fps_) +
          " seconds)");
  }

  Fault finish() {
    if (Fault fault = gif_->finish()) return fault;
    std::error_code ignored;
    log("Movie written to " + file_.string() + ": " + std::to_string(gif_->frames()) + " frames of " +
        std::to_string(gif_->width()) + "x" + std::to_string(gif_->height()) + " at " + std::to_string(fps_) +
        " a second, " + std::to_string(std::filesystem::file_size(file_, ignored)) + " bytes");
    return {};
  }

 private:
  RunMovie(std::unique_ptr<GifMovie> gif, const AppOptions& options)
      : gif_(std::move(gif)), file_(*options.movie), fps_(options.movieFramesPerSecond) {}

  std::unique_ptr<GifMovie> gif_;
  std::filesystem::path file_;
  int fps_;
};

// Everything a run uses from its first frame to its end, in one object on the heap. The browser
// calls back for each frame after main has returned, so nothing the frames use may live on a
// stack; the desktop runs the same object to its end and frees it.
class RunningProgram {
 public:
  RunningProgram(const AppDefinition& app, const AppOptions& options, std::unique_ptr<LogFile> logFile,
                 std::unique_ptr<RunReplayer> replayer)
      : app_(app),
        options_(options),
        logFile_(std::move(logFile)),
        replayer_(std::move(replayer)),
        engine_(settingsFor(app_, options_, replayer_.get())),
        systems_(engine_, options_) {}

  // Loads the first scene and sets up the recording, the movie and the program's own start; the
  // exit status when the run cannot begin.
  std::optional<int> begin() {
    int status = 0;
    const BuildEntry* first = firstScene(engine_, options_, app_, status);
    if (!first) return status;
    if (replayer_) replayer_->restoreStore(engine_);
    if (options_.record)
      recorder_ = std::make_unique<RunRecorder>(
          engine_,
          RecordingHeader{app_.program, first->name, *options_.seed, buildIdentity(), engine_.screenSize(),
                          !options_.headless, {}},
          *options_.record);
    if (options_.movie) {
      Result<std::unique_ptr<RunMovie>> movie = RunMovie::create(options_, engine_.screenSize());
      if (!movie) {
        log(movie.fault().message());
        return kFailed;
      }
      movie_ = *std::move(movie);
    }
    if (!engine_.scenes().loadNow(*first)) return kFailed;
    // Once the run can begin, so that a program refusing its first scene says only why.
    log("Seed: " + std::to_string(*options_.seed));
    // A replay sets the program up as the recorded run was, in a window or not.
    startOptions_ = options_;
    if (replayer_) startOptions_.headless = !replayer_->header().windowed;
    if (app_.onStart) app_.onStart(engine_, startOptions_);
    hooks_.before = [this](double dt) {
      entries_.note(engine_);
      if (replayer_) return replayer_->beforeFrame(engine_);
      if (app_.beforeFrame) app_.beforeFrame(engine_);
      if (recorder_) recorder_->beforeFrame(dt);
      return dt;
    };
    hooks_.after = [this] {
      if (recorder_) recorder_->afterFrame();
      if (movie_) movie_->afterFrame(engine_, systems_);
      return !replayer_ || (replayer_->afterFrame(engine_) && !replayer_->finished());
    };
    return std::nullopt;
  }

  // The frames to run: a replay's own, else the command line's.
  std::optional<long> frames() const {
    return replayer_ ? std::optional<long>(replayer_->frameCount()) : options_.frames;
  }

  void runHeadless(long last) {
    long shotAt = options_.atFrame.value_or(last);
    for (long frame = 1; frame <= last && !engine_.quitRequested(); ++frame) {
      engine_.step(hooks_.before(options_.dt));
      if (options_.screenshot && frame == shotAt) {
        screenshotDone_ = true;
        tell(systems_.screenshot(*options_.screenshot));
      }
      if (!hooks_.after()) break;
    }
  }

  // False (with a log line) when no window can be opened.
  bool openWindow() {
    // A recording and its replay keep the screen they start with: its shape is in the recording.
    const bool fill = app_.fillWindow && !replayer_ && !options_.record;
    auto window = systems_.openWindow(app_.title.empty() ? app_.program : app_.title, hooks_, frames(), fill);
    if (!window) {
      log(window.fault().message());
      log("No window; running headless");
      return false;
    }
    window_ = *std::move(window);
    return true;
  }

  // One frame in the window; false once the run ends.
  bool windowFrame() { return window_->step(); }
  void runWindow() {
    while (window_->step()) window_->pace();
  }

  // After the last frame: writes what the run made, and the exit status.
  int finish() {
    window_.reset();
    if (options_.screenshot && !screenshotDone_) {
      log("screenshot: " + options_.screenshot->string() + " not written: the run ended before its frame");
      writesFailed_ = true;
    }
    if (recorder_) tell(recorder_->save());
    if (movie_) tell(movie_->finish());
    bool diverged = replayer_ && !replayer_->divergence().empty();
    if (replayer_)
      log(diverged ? replayer_->divergence()
                   : replayer_->finished() ? replayer_->summary() : "Replay stopped before its end");
    engine_.quit();
    int status = app_.onFinish ? app_.onFinish(engine_, startOptions_) : 0;
    writesFailed_ |= engine_.store().reportUnsaved();
    if (logFile_) writesFailed_ |= !logFile_->finish();
    if (diverged) return kFailed;
    return status == 0 && writesFailed_ ? kFailed : status;
  }

 private:
  // A write that failed is told, and fails the run.
  void tell(const Fault& fault) {
    if (!fault) return;
    log(fault.message());
    writesFailed_ = true;
  }

  static EngineSettings settingsFor(const AppDefinition& app, const AppOptions& options, const RunReplayer* replayer) {
    EngineSettings settings;
    settings.seed = *options.seed;
#ifdef __EMSCRIPTEN__
    settings.platform = RuntimePlatform::WebGL;
#endif
    // A replay runs on the screen it was recorded on; a headless run on the window it is given.
    if (replayer) settings.screenSize = replayer->header().screenSize;
    else if (app.fillWindow && options.headless && options.windowSize)
      settings.screenSize = ScreenShape::ofWindow(
          {static_cast<float>(options.windowSize->width), static_cast<float>(options.windowSize->height)},
          settings.screenSize).size;
    const bool replaying = replayer != nullptr;
    // A replay keeps its store in memory: it starts from the recorded values and changes nothing.
    // So does a headless run not given a folder: the player's store is for the player's own runs.
    if (replaying) return settings;
    if (options.dataDir) settings.storeFile = storeFileIn(*options.dataDir);
    else if (!options.headless) settings.storeFile = storeFileIn(defaultDataDirectory());
    return settings;
  }

  const AppDefinition app_;
  const AppOptions options_;
  AppOptions startOptions_;
  std::unique_ptr<LogFile> logFile_;
  std::unique_ptr<RunReplayer> replayer_;
  Engine engine_;
  Systems systems_;
  std::unique_ptr<RunRecorder> recorder_;
  std::unique_ptr<RunMovie> movie_;
  SceneEntries entries_;
  FrameHooks hooks_;
  std::unique_ptr<WindowRun> window_;
  bool screenshotDone_ = false;
  bool writesFailed_ = false;
};

#ifdef __EMSCRIPTEN__
// The browser calls this once per animation frame; the frame rate follows the display's. When the
// run ends, or a fault escapes a frame (where the desktop would end the program), the loop stops and
// the program finishes as on the desktop: its store and files written, its exit status told; the
// page then says that it stopped and offers a reload.
void browserFrame(void* running) {
  auto* program = static_cast<RunningProgram*>(running);
  std::string fault;
  try {
    if (program->windowFrame()) return;
  } catch (const std::exception& e) {
    fault = e.what();
    log("The frame failed: " + fault);
  }
  emscripten_cancel_main_loop();
  int status = program->finish();
  delete program;
  log("The program ended with status " + std::to_string(status));
  BrowserPage::showFault(fault.empty() ? "It ended with status " + std::to_string(status) + "."
                                       : "A frame failed: " + fault);
}
#endif

}  // namespace

int runApp(int argc, const char* const* argv, const AppDefinition& app) {
  Result<AppOptions> parsed = parseCommandLine(argc, argv);
  const bool noDisplay = parsed && !parsed->headless && !displayAvailable();
  if (noDisplay) parsed->headless = true;
  const Fault error = parsed ? unfit(*parsed, app) : parsed.fault();
  if (error) {
    const std::string line = utf8::oneLine(error.message());  // it may quote anything the command line holds
    std::fprintf(stderr, "%s: %s (see %s --help)\n", app.program.c_str(), line.c_str(), app.program.c_str());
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
  std::unique_ptr<RunReplayer> replayer;
  if (options.replay) {
    Result<std::unique_ptr<RunReplayer>> opened =
        RunReplayer::open(*options.replay, app.program, EngineSettings{}.screenSize);
    if (!opened) {
      log(opened.fault().message());
      return kFailed;
    }
    replayer = *std::move(opened);
    options.seed = replayer->header().seed;
    options.scene = replayer->header().firstScene;
  }
  if (!options.seed) options.seed = freshSeed();

  auto program = std::make_unique<RunningProgram>(app, options, std::move(logFile), std::move(replayer));
  if (auto status = program->begin()) return *status;
  if (options.headless) {
    program->runHeadless(program->frames().value_or(app.defaultHeadlessFrames));
  } else if (!program->openWindow()) {
    program->runHeadless(program->frames().value_or(600));
  } else {
#ifdef __EMSCRIPTEN__
    // The browser owns the loop: it calls the program once per animation frame after main has
    // returned, and finishes and frees it when the run ends.
    emscripten_set_main_loop_arg(browserFrame, program.release(), 0, false);
    return 0;
#else
    program->runWindow();
#endif
  }
  return program->finish();
}

}  // namespace engine
