// Two engines alive at once, stepped in turn: each runs its tweens of both kinds, its routines, its
// scheduler's tasks and its scene's managers exactly as it would alone, and a handle of one names
// nothing in the other.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/tweening/Tweens.h"
#include "tests/support/EngineFixture.h"
#include "tween/TweenManager.h"
#include "ui/foundation/Scheduler.h"

namespace DeziDUzadu {
namespace {

using engine::RoutineHandle;
using engine::Time;

// What happened in an engine, frame by frame.
using Trace = std::vector<std::string>;

// Starts one of everything and writes down what each does, with the frame it did it in.
struct Activity : engine::Component {
  Trace trace;
  engine::TweenHandle pulse;
  RoutineHandle fade, wait, task;
  std::function<void()> duringUpdate;

  void note(const std::string& what) { trace.push_back(std::to_string(Time::frameCount()) + " " + what); }
  engine::Routine waits() {
    co_await engine::WaitForSeconds{0.5f};
    note("waited");
    co_await engine::WaitForEndOfFrame{};
    note("end of frame");
  }
  void onStart() override {
    pulse = engine::Tweens::scale(object(), 2, 1).setOnComplete([this] { note("pulse done"); });
    fade = TweenManager::instance().playTween(std::make_shared<Tween>(
        [this](float v) { note("fade " + std::to_string(v)); }, 1.0f, 0.0f, 0.75f, EasingTypes::QuadraticOut, false,
        Tween::TweenRepeat::Once, [this] { note("fade done"); }));
    wait = startRoutine(waits());
    task = Scheduler::createTask([this] { note("task"); }, 0.25f, 3);
    note(std::string("managers of this scene: ") +
         (&TweenManager::instance().object().scene() == &object().scene() &&
                  &Scheduler::instance().object().scene() == &object().scene()
              ? "yes"
              : "no"));
  }
  void onUpdate() override {
    if (duringUpdate) std::exchange(duringUpdate, nullptr)();
  }
  void onLateUpdate() override { note("scale " + std::to_string(transform().localScale().x)); }
};

struct World {
  explicit World(double dt) : dt(dt) {
    f.load([&](engine::Scene& s) { activity = &s.createObject("Activity").addComponent<Activity>(); });
  }
  void frame() { f.frame(dt); }
  double dt;
  testing_support::EngineFixture f;
  Activity* activity = nullptr;
};

constexpr int kFrames = 70;

Trace alone(double dt) {
  World w(dt);
  for (int i = 0; i < kFrames; ++i) w.frame();
  return w.activity->trace;
}

TEST(EnginesSideBySide, EachRunsAsItWouldAlone) {
  const Trace soloA = alone(1.0 / 60), soloB = alone(1.0 / 20);
  ASSERT_NE(soloA, soloB);
  World a(1.0 / 60), b(1.0 / 20);
  for (int i = 0; i < kFrames; ++i) {
    a.frame();
    b.frame();
  }
  EXPECT_EQ(a.activity->trace, soloA);
  EXPECT_EQ(b.activity->trace, soloB);
  EXPECT_EQ(a.activity->transform().localScale().x, 2);
  EXPECT_EQ(b.activity->transform().localScale().x, 2);
}

TEST(EnginesSideBySide, AnEngineMadeAndDestroyedMeanwhileChangesNothing) {
  const Trace solo = alone(1.0 / 60);
  World a(1.0 / 60);
  for (int i = 0; i < 10; ++i) a.frame();
  std::optional<World> other(std::in_place, 1.0 / 30);
  for (int i = 0; i < 5; ++i) other->frame();
  other.reset();
  for (int i = 10; i < kFrames; ++i) a.frame();
  EXPECT_EQ(a.activity->trace, solo);
}

// Both engines started the same things in the same order, so their handles differ only in the
// engine they name.
TEST(EnginesSideBySide, AHandleOfOneEngineStopsNothingInTheOther) {
  const Trace soloB = alone(1.0 / 20);
  World a(1.0 / 60), b(1.0 / 20);
  a.frame();
  Activity& other = *a.activity;
  const engine::Ref<Activity> kept(&other);
  b.activity->duringUpdate = [&] {
    TweenManager::instance().stopTween(other.fade);
    b.activity->stopRoutine(other.wait);
    Scheduler::endTask(other.task);
    b.f.scene().destroy(other);
  };
  b.frame();
  ASSERT_TRUE(kept) << "the other's scene destroys nothing of this one";
  EXPECT_TRUE(other.fade.running() && other.wait.running() && other.task.running());
  other.pulse.cancel();
  EXPECT_FALSE(other.pulse.running());
  EXPECT_TRUE(b.activity->pulse.running());
  for (int i = 1; i < kFrames; ++i) {
    a.frame();
    b.frame();
  }
  EXPECT_EQ(b.activity->trace, soloB);
}

}  // namespace
}  // namespace DeziDUzadu
