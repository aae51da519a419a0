// The engine: clocks, input, random numbers, routines, the persistent store and the active
// scene, run one frame at a time in a fixed order:
//
//   1. advance the clocks            6. per-frame update of every live component
//   2. apply the fed input           7. resume routines waiting for the next frame or for
//   3. start new components             seconds; run delayed calls that are due; animation
//   4. physics (trigger contacts)    8. late update, layout, render
//   5. event system                  9. end-of-frame pass: routines waiting for the frame's end
//                                   10. destroy what was marked; carry out a scene load;
//                                       write the store if something changed
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Context.h"
#include "platform/core/Input.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/core/RoutineRunner.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"

namespace engine {

class KeyValueStore;

enum class FramePhase { Physics, Events, Animation, Layout, Render };
enum class RuntimePlatform { Linux, Android, IPhonePlayer, WebGL, Windows, OSX };

struct EngineSettings {
  Vec2 screenSize{1080, 1920};
  double maximumDeltaTime = 1.0 / 3.0;  // the longest step of game time
  std::uint64_t seed = 1;
  // Where the persistent store lives; none keeps it in memory only.
  std::optional<std::filesystem::path> storeFile;
  RuntimePlatform platform = RuntimePlatform::Linux;
};

struct Clock {
  double deltaTime = 0;          // scaled, from the real step capped at the maximum step
  double unscaledDeltaTime = 0;  // real, the time since the previous frame
  double time = 0;               // game time, sum of scaled steps
  double unscaledTime = 0;       // real time, sum of unscaled steps
  double timeScale = 1;
  double maximumDeltaTime = 1.0 / 3.0;
  std::uint64_t frameCount = 0;
  int targetFrameRate = -1;  // -1: as fast as the display allows
  int vSyncCount = 1;
};

// Engines may live side by side: each owns its systems (in its context: context<T>()), its scenes
// and its routines, and none notices the others.
class Engine : public WithContext<Engine> {
 public:
  explicit Engine(EngineSettings settings = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // For the static calls that have no engine to hand (Time, Input, a manager's instance): the
  // engine whose frame is running, else the one entered last (CurrentEngine), else the newest.
  [[nodiscard]] static Engine& current() { return *current_; }
  [[nodiscard]] static bool exists() { return current_ != nullptr; }
  // The live engine of a serial number, or nullptr: handles name their engine by its serial.
  [[nodiscard]] static Engine* withSerial(std::uint32_t serial);
  // Never reused within the process, so that a handle of a destroyed engine names none.
  std::uint32_t serial() const { return serial_; }

  // Runs one frame whose real duration was `unscaledDeltaTime` seconds.
  void step(double unscaledDeltaTime);
  // Quit callbacks of the active scene, then the store is written.
  void quit();
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  Clock& clock() { return clock_; }
  InputState& input() { return input_; }
  RandomGenerator& random() { return random_; }
  RoutineRunner& routines() { return routines_; }
  KeyValueStore& store() { return *store_; }
  SceneManager& scenes() { return scenes_; }
  Scene& scene() { return scenes_.active(); }
  RuntimePlatform platform() const { return settings_.platform; }
  Vec2 screenSize() const { return screen_.size; }
  // A screen of that size, all of it safe.
  void setScreenSize(Vec2 size) { screen_ = ScreenShape::whole(size); }
  const ScreenShape& screen() const { return screen_; }
  void setScreen(const ScreenShape& shape) { screen_ = shape; }

  // One guard for the whole engine over the passes that walk what a system holds (the tween passes,
  // the scene's updates, the physics contacts, the animators): while any runs, a change that would
  // move what is walked waits. Starting things is always safe (they join after what is walked);
  // dropping ended ones waits until their system next runs outside every pass.
  bool iterating() const { return iterating_ != 0; }
  class Iterating {
   public:
    explicit Iterating(Engine& engine) : engine_(engine) { ++engine_.iterating_; }
    ~Iterating() { --engine_.iterating_; }
    Iterating(const Iterating&) = delete;
    Iterating& operator=(const Iterating&) = delete;

   private:
    Engine& engine_;
  };

  // Later layers (physics, event system, layout, rendering) run their work at their phase.
  void addPhaseHandler(FramePhase phase, std::function<void()> handler);
  // Calls `action` after `seconds` of game time unless `owner` has been destroyed by then.
  void callAfter(Component& owner, float seconds, std::function<void()> action);

 private:
  struct DelayedCall {
    double due;
    std::uint64_t sequence;
    Ref<Component> owner;
    std::function<void()> action;
  };
  void runPhase(FramePhase phase);
  void runDueCalls();

  friend class CurrentEngine;
  // Makes `previous` current again, or the newest engine if it has gone meanwhile.
  static void restoreCurrent(Engine* previous);
  static Engine* current_;
  static Engine* newest_;  // the live engines, newest first, through older_
  const std::uint32_t serial_;
  Engine* older_ = nullptr;
  EngineSettings settings_;
  ScreenShape screen_;
  Clock clock_;
  InputState input_;
  RandomGenerator random_;
  RoutineRunner routines_;
  std::unique_ptr<KeyValueStore> store_;
  SceneManager scenes_;
  std::vector<std::function<void()>> phases_[5];
  std::vector<DelayedCall> delayed_;
  std::uint64_t delayedSequence_ = 0;
  bool quitRequested_ = false;
  int iterating_ = 0;
};

// Makes `engine` the current one until the scope ends, for code that runs outside its frames and
// reaches it through static calls (a scene load, a test's set-up). Engine::step does the same.
class CurrentEngine {
 public:
  explicit CurrentEngine(Engine& engine) : previous_(std::exchange(Engine::current_, &engine)) {}
  ~CurrentEngine() { Engine::restoreCurrent(previous_); }
  CurrentEngine(const CurrentEngine&) = delete;
  CurrentEngine& operator=(const CurrentEngine&) = delete;

 private:
  Engine* previous_;
};

// Clock readings of the current engine.
struct Time {
  [[nodiscard]] static float deltaTime() { return static_cast<float>(Engine::current().clock().deltaTime); }
  [[nodiscard]]
  static float unscaledDeltaTime() { return static_cast<float>(Engine::current().clock().unscaledDeltaTime); }
  [[nodiscard]] static float time() { return static_cast<float>(Engine::current().clock().time); }
  [[nodiscard]] static float unscaledTime() { return static_cast<float>(Engine::current().clock().unscaledTime); }
  [[nodiscard]] static double timeAsDouble() { return Engine::current().clock().time; }
  [[nodiscard]] static double unscaledTimeAsDouble() { return Engine::current().clock().unscaledTime; }
  [[nodiscard]] static float timeScale() { return static_cast<float>(Engine::current().clock().timeScale); }
  static void setTimeScale(float scale) { Engine::current().clock().timeScale = scale < 0 ? 0 : scale; }
  [[nodiscard]] static std::uint64_t frameCount() { return Engine::current().clock().frameCount; }
};

// Input of the current frame of the current engine.
struct Input {
  [[nodiscard]] static bool getKey(KeyCode k) { return Engine::current().input().key(k); }
  [[nodiscard]] static bool getKeyDown(KeyCode k) { return Engine::current().input().keyDown(k); }
  [[nodiscard]] static bool getKeyUp(KeyCode k) { return Engine::current().input().keyUp(k); }
  [[nodiscard]] static bool anyKeyDown() { return Engine::current().input().anyKeyDown(); }
  [[nodiscard]] static bool getMouseButton(int b) { return Engine::current().input().mouseButton(b); }
  [[nodiscard]] static bool getMouseButtonDown(int b) { return Engine::current().input().mouseButtonDown(b); }
  [[nodiscard]] static bool getMouseButtonUp(int b) { return Engine::current().input().mouseButtonUp(b); }
  [[nodiscard]] static Vec2 mousePosition() { return Engine::current().input().mousePosition(); }
  [[nodiscard]] static int touchCount() { return Engine::current().input().touchCount(); }
  [[nodiscard]] static const Touch& getTouch(int i) { return Engine::current().input().touch(i); }
  [[nodiscard]] static const std::string& inputString() { return Engine::current().input().inputString(); }
  // The player turned away from the program since the last frame.
  [[nodiscard]] static bool focusLost() { return Engine::current().input().focusLost(); }
};

// Random numbers of the current engine.
struct Random {
  [[nodiscard]] static int range(int min, int max) { return Engine::current().random().range(min, max); }
  [[nodiscard]] static float range(float min, float max) { return Engine::current().random().range(min, max); }
  static float value() { return Engine::current().random().range(0.0f, 1.0f); }
  [[nodiscard]] static Vec2 insideUnitCircle() { return Engine::current().random().insideUnitCircle(); }
  static void initState(std::uint64_t seed) { Engine::current().random().setSeed(seed); }
};

KeyValueStore& persistentStore();

}  // namespace engine
