/*
 * Tests timed tasks, frame-counted tasks and watches on a condition, run by a scheduler object
 * that is made in the scene on first use. The fixture steps the engine in frames of 0.125 s, and a
 * recorder notes at which game time and in which frame an action ran. With that step the expected
 * times can be compared exactly: an interval of 0.5 s ends in the fourth frame. The scheduler
 * belongs to its scene, so destroying it or changing the scene ends its work.
 */
#include "ui/foundation/Scheduler.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace DeziDUzadu {
namespace {

using engine::Scene;
using engine::Time;

struct FrameHook : engine::Component {
  std::function<void()> duringUpdate;
  void onUpdate() override {
    // Empties the hook before calling it, so it runs in one frame and may set a new hook while
    // running.
    if (duringUpdate) std::exchange(duringUpdate, nullptr)();
  }
};

class SchedulerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f.load([&](Scene& s) { hook = &s.createObject("Hook").addComponent<FrameHook>(); });
    f.frame(dt);
  }
  // Records the game time (since the task was made) and the frame (counted from the call) of each run.
  Scheduler::Action recordRun() {
    // The start is kept in the fixture, so call this as the task is made; a second call moves the
    // start for actions recorded earlier too.
    startTime = Time::time();
    startFrame = Time::frameCount();
    return [this] {
      runTimes.push_back(Time::time() - startTime);
      runFrames.push_back(static_cast<int>(Time::frameCount() - startFrame));
    };
  }
  double dt = 0.125;  // exact in binary, so the waits end in exact frames
  testing_support::EngineFixture f;
  FrameHook* hook = nullptr;
  float startTime = 0;
  std::uint64_t startFrame = 0;
  std::vector<float> runTimes;
  std::vector<int> runFrames;
};

TEST_F(SchedulerTest, ATaskOfNoExecutionsSchedulesNothing) {
  engine::RoutineHandle h = Scheduler::createTask(recordRun(), 0.5f, 0);
  EXPECT_TRUE(h.empty());
  EXPECT_FALSE(Scheduler::HasInstance()) << "not even a scheduler is made";
  f.frames(10, dt);
  EXPECT_TRUE(runTimes.empty());
}

TEST_F(SchedulerTest, ATaskRunsItsExecutionsOneIntervalApartAndTheFirstUseMakesTheScheduler) {
  Scheduler::createTask(recordRun(), 0.5f, 3);
  EXPECT_EQ(Scheduler::instance().object().name(), "Scheduler");
  // The hook's object and the new scheduler.
  EXPECT_EQ(f.scene().rootCount(), 2u);
  f.frames(30, dt);
  EXPECT_EQ(runTimes, (std::vector<float>{0.5f, 1.0f, 1.5f}));
  EXPECT_EQ(f.engine().routines().runningCount(), 0u);
}

TEST_F(SchedulerTest, ANegativeCountRepeatsUntilTheSchedulerIsDestroyed) {
  Scheduler::createTask(recordRun(), 0.25f, -1);
  f.frames(20, dt);
  // 20 frames are 2.5 s, which hold ten intervals of 0.25 s.
  EXPECT_EQ(runTimes.size(), 10u);
  f.scene().destroy(Scheduler::instance().object());
  f.frames(20, dt);
  EXPECT_EQ(runTimes.size(), 10u);
}

TEST_F(SchedulerTest, EndTaskStopsATaskAtAnyRepetitionAndIgnoresEmptyOrEndedHandles) {
  engine::RoutineHandle single = Scheduler::createTask(recordRun(), 0.5f, 1);
  // 0.25 s into a delay of 0.5 s.
  f.frames(2, dt);
  Scheduler::endTask(single);
  f.frames(10, dt);
  EXPECT_TRUE(runTimes.empty()) << "ended before its delay, the action never runs";

  engine::RoutineHandle repeating = Scheduler::createTask(recordRun(), 0.25f, 5);
  // 0.5 s, enough for two of the five runs.
  f.frames(4, dt);
  ASSERT_EQ(runTimes.size(), 2u);
  Scheduler::endTask(repeating);
  f.frames(10, dt);
  EXPECT_EQ(runTimes.size(), 2u) << "the handle follows the task past its first repetition";

  Scheduler::endTask(repeating);
  Scheduler::endTask({});
  f.load([](Scene&) {}, "Empty");
  Scheduler::endTask(single);
  EXPECT_FALSE(Scheduler::HasInstance()) << "ignored handles make no scheduler";
}

struct FrameCase {
  int frameAmount;
  std::vector<int> runFrames;
};

class EveryOtherFrameTest : public SchedulerTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(EveryOtherFrameTest, RunsOnEveryNthFrameAfterTheCall) {
  Scheduler::everyOtherFrame(recordRun(), GetParam().frameAmount);
  f.frames(6, dt);
  EXPECT_EQ(runFrames, GetParam().runFrames);
}

// Six frames run: a step of 3 hits frames 3 and 6, while zero and negative steps give no runs at
// all.
INSTANTIATE_TEST_SUITE_P(Frames, EveryOtherFrameTest,
                         ::testing::Values(FrameCase{2, {2, 4, 6}}, FrameCase{1, {1, 2, 3, 4, 5, 6}},
                                           FrameCase{3, {3, 6}}, FrameCase{0, {}}, FrameCase{-1, {}}));

TEST_F(SchedulerTest, CalledDuringAnUpdateEveryOtherFrameFirstRunsInTheNextFrame) {
  // The hook fires in the first of the three frames, which is frame 0 of the count; the runs come
  // in the two that follow.
  hook->duringUpdate = [&] { Scheduler::everyOtherFrame(recordRun(), 1); };
  f.frames(3, dt);
  EXPECT_EQ(runFrames, (std::vector<int>{1, 2}));
}

struct WatchCase {
  bool endWhenTrue;
  std::vector<int> callbackAtChecks;
};

class WatchTest : public SchedulerTest, public ::testing::WithParamInterface<WatchCase> {};

// The condition holds at the second, third and fifth check.
TEST_P(WatchTest, TheCallbackRunsAtChecksWhereTheConditionHolds) {
  int checks = 0;
  std::vector<int> callbacks;
  Scheduler::createWatchTask(
      [&] {
        ++checks;
        return checks == 2 || checks == 3 || checks == 5;
      },
      [&] { callbacks.push_back(checks); }, 0.25f, GetParam().endWhenTrue);
  EXPECT_EQ(checks, 0) << "never checked at the call";
  f.frames(12, dt);
  EXPECT_EQ(callbacks, GetParam().callbackAtChecks);
  // 12 frames are 1.5 s, or six checks; a watch that ends when true stops at its second.
  EXPECT_EQ(checks, GetParam().endWhenTrue ? 2 : 6);
}

INSTANTIATE_TEST_SUITE_P(Watches, WatchTest,
                         ::testing::Values(WatchCase{true, {2}}, WatchCase{false, {2, 3, 5}}));

TEST_F(SchedulerTest, AWatchOfATrueConditionWaitsForTheFirstInterval) {
  Scheduler::createWatchTask([] { return true; }, recordRun(), 0.5f, true);
  // 0.375 s, one frame short of the interval.
  f.frames(3, dt);
  EXPECT_TRUE(runTimes.empty());
  f.frames(3, dt);
  EXPECT_EQ(runTimes, (std::vector<float>{0.5f}));
}

TEST_F(SchedulerTest, AtTimeScaleZeroTimedWorkWaitsWhileFrameCountingGoesOn) {
  int frameRuns = 0, watchChecks = 0;
  Time::setTimeScale(0);
  f.frame(dt);
  Scheduler::createTask(recordRun(), 0.25f, 1);
  // The condition counts its own checks and is true at the first, so the watch ends there.
  Scheduler::createWatchTask([&] { return ++watchChecks > 0; }, [] {}, 0.25f, true);
  Scheduler::everyOtherFrame([&] { ++frameRuns; }, 1);
  f.frames(10, dt);
  EXPECT_TRUE(runTimes.empty());
  EXPECT_EQ(watchChecks, 0);
  EXPECT_EQ(frameRuns, 10);

  Time::setTimeScale(1);
  // 0.25 s at normal speed, the whole interval, since none of it passed while time stood still.
  f.frames(2, dt);
  EXPECT_EQ(runTimes.size(), 1u);
  EXPECT_EQ(watchChecks, 1);
}

TEST_F(SchedulerTest, ASceneChangeDropsPendingWorkAndTheNextUseMakesANewScheduler) {
  Scheduler::createTask(recordRun(), 0.5f, 1);
  // Kept as an id, because the object itself is gone after the scene change.
  std::int64_t old = Scheduler::instance().instanceId();
  f.load([](Scene&) {}, "Next");
  f.frames(10, dt);
  EXPECT_TRUE(runTimes.empty());
  EXPECT_FALSE(Scheduler::HasInstance());
  Scheduler::createTask([] {}, 0.5f, 1);
  EXPECT_NE(Scheduler::instance().instanceId(), old);
  EXPECT_EQ(f.scene().root(0)->name(), "Scheduler");
}

TEST_F(SchedulerTest, AnActionThatFailsEndsItsTask) {
  int runs = 0;
  Scheduler::createTask(
      [&] {
        ++runs;
        throw std::runtime_error("broken action");
      },
      0.25f, 5);
  // 2.5 s would be enough for all five runs.
  f.frames(20, dt);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(f.log().count("broken action"), 1u);
}

}  // namespace
}  // namespace DeziDUzadu
