/*
 * Runs an engine without a window for code that drives it frame by frame. The constructor
 * redirects the log into log_ and then builds the engine and its systems, headless. Scenes come
 * from load() or build(), injected input waits for the next step, and the destructor gives the log
 * back.
 */
#include "platform/app/Harness.h"

#include <cstdio>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/SceneLoader.h"

namespace engine {
namespace {

EngineSettings settingsFrom(const Harness::Options& o) {
  EngineSettings s;
  s.seed = o.seed;
  s.storeFile = o.storeFile;
  return s;
}

AppOptions headless() {
  AppOptions o;
  o.headless = true;
  return o;
}

}  // namespace

Harness::Harness() : Harness(Options{}) {}

// Members are built in the order of their declaration: the sink reads options_ and log_, so both
// must stay declared before engine_ for lines logged while the engine is built.
Harness::Harness(Options options)
    : previousLog_(setLogCapture([this](std::string_view line) {
        if (options_.keepLog) log_.emplace_back(line);
      })),
      options_(options),
      engine_(settingsFrom(options)),
      systems_(engine_, headless()) {
  if (!options_.echoLog) setLogToStderr(false);
}

// Runs before the members go, so lines logged while the engine is torn down no longer reach log_.
// Nested harnesses must end in reverse order to restore the right sink.
Harness::~Harness() {
  setLogCapture(std::move(previousLog_));
  setLogToStderr(true);
}

bool Harness::load(std::string_view name) {
  if (engine_.scenes().buildList().empty()) {
    if (Fault fault = scene::installSceneFiles(engine_)) {
      engine::log(fault.message());
      return false;
    }
  }
  // A name in the build list wins over a file path. A file gets index -1 and its stem as name:
  // "levels/One.json" becomes "One".
  if (const BuildEntry* entry = engine_.scenes().entry(name)) return engine_.scenes().loadNow(*entry);
  BuildEntry file{-1, std::filesystem::path(name).stem().string(), std::string(name)};
  return engine_.scenes().loadNow(file);
}

Scene& Harness::build(const std::function<void(Scene&)>& fill, std::string name) {
  return engine_.scenes().loadBuilt(std::move(name), fill);
}

void Harness::steps(int count, double dt) {
  for (int i = 0; i < count; ++i) engine_.step(dt);
}

// Tests before each step and once after the last, so a limit of 0 only tests.
bool Harness::stepUntil(const std::function<bool()>& done, int limit, double dt) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    engine_.step(dt);
  }
  return done();
}

void Harness::pointerDown(Vec2 screen) {
  engine_.input().moveMouse(screen);
  engine_.input().pressMouse(0);
}

void Harness::pointerUp() { engine_.input().releaseMouse(0); }

void Harness::click(const SceneObject& object) {
  pointerDown(screenCenterOf(object));
  step();
  pointerUp();
  step();
}

void Harness::key(KeyCode k) {
  engine_.input().pressKey(k);
  step();
  engine_.input().releaseKey(k);
  step();
}

bool Harness::logContains(std::string_view fragment) const { return logCount(fragment) > 0; }

std::size_t Harness::logCount(std::string_view fragment) const {
  std::size_t n = 0;
  // Counts lines, not occurrences; with keepLog off there are none to count.
  for (const auto& line : log_) n += line.find(fragment) != std::string::npos;
  return n;
}

Vec2 screenCenterOf(const SceneObject& object) {
  if (const RectTransform* r = object.rectTransform()) {
    auto c = r->worldCorners();
    // Corners 0 and 2 are opposite, so their mean is the middle even of a rotated rectangle.
    return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
  }
  Vec3 p = object.transform().position();
  return {p.x, p.y};
}

}  // namespace engine
