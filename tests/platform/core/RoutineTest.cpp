/*
 * Pins down when routines resume within a frame, what stops them and where their errors go. The
 * fixture loads one object whose FrameMarks component writes update and late-update marks into a
 * shared list; routine bodies write to the same list, so comparing it whole checks the order of
 * both. A frame runs the updates, then ended next-frame and timed waits, then the late updates,
 * then end-of-frame waits. Later tests stop and replace routines while their waits are still
 * queued, and BatchEnds covers tasks, which have no body and last until they are ended or stopped.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Global, so that components and lambdas without captures can append to it. SetUp empties it,
// because it outlives each fixture.
std::vector<std::string> events;

// Marks the update and late-update points of each frame, so a routine's resumption can be placed.
struct FrameMarks : Component {
  void onUpdate() override { events.push_back("update" + std::to_string(Time::frameCount())); }
  void onLateUpdate() override { events.push_back("late" + std::to_string(Time::frameCount())); }
};

struct Host : Component {};

// Runs `go` once, from its first update: for routines begun inside ordinary frame code.
struct Starter : Component {
  std::function<void()> go;
  void onUpdate() override {
    // The exchange empties `go` before the call, so later updates find nothing to run, and the
    // function stays alive as a temporary while it runs.
    if (go) std::exchange(go, nullptr)();
  }
};

class Routines : public ::testing::Test {
 protected:
  void SetUp() override {
    events.clear();
    f.load([&](Scene& s) {
      auto& o = s.createObject("Host");
      o.addComponent<FrameMarks>();
      host = &o.addComponent<Host>();
    });
  }
  // Appends the frame number to the name. A mark made before the first frame ends in 0.
  void mark(const std::string& what) { events.push_back(what + std::to_string(Time::frameCount())); }
  testing_support::EngineFixture f;
  Host* host = nullptr;
};

TEST_F(Routines, StartRunsUpToTheFirstWaitAndNextFrameResumesAfterTheNextUpdate) {
  // The captures live in the lambda object and not in the coroutine's own frame, so the lambda has
  // to outlive the routine. That is why bodies with captures are named locals here.
  auto body = [this]() -> Routine {
    mark("a");
    co_await WaitForNextFrame{};
    mark("b");
  };
  RoutineHandle h = host->startRoutine(body());
  EXPECT_EQ(events, (std::vector<std::string>{"a0"}));
  EXPECT_TRUE(h.running());
  f.frame();
  EXPECT_EQ(events, (std::vector<std::string>{"a0", "update1", "b1", "late1"}));
  EXPECT_FALSE(h.running());
  EXPECT_TRUE(h) << "a handle stays non-empty after its routine ended";
}

TEST_F(Routines, EndOfFrameWaitFromFrameCodeResumesThisFrameFromThePassItselfTheNextFrame) {
  auto body = [this]() -> Routine {
    co_await WaitForEndOfFrame{};
    mark("e");
    // This wait begins inside the end-of-frame pass. Were it served by the same pass, "e1" would
    // appear twice.
    co_await WaitForEndOfFrame{};
    mark("e");
  };
  auto& starter = host->object().addComponent<Starter>();
  starter.go = [&] { host->startRoutine(body()); };
  f.frames(2);
  EXPECT_EQ(events, (std::vector<std::string>{"update1", "late1", "e1", "update2", "late2", "e2"}));
}

// The wait begins during the updates of frame 1, just before that frame's next-frame pass, which
// must pass it over: "b" comes in frame 2. A wait begun before the frame, as in the first test,
// does end in frame 1.
TEST_F(Routines, ANextFrameWaitBegunInAnUpdateEndsInTheNextFrame) {
  auto body = [this]() -> Routine {
    mark("a");
    co_await WaitForNextFrame{};
    mark("b");
  };
  auto& starter = host->object().addComponent<Starter>();
  starter.go = [&] { host->startRoutine(body()); };
  f.frames(2);
  EXPECT_EQ(events, (std::vector<std::string>{"update1", "a1", "late1", "update2", "b2", "late2"}));
}

TEST_F(Routines, GameSecondsFollowTheScaledClockAndRealSecondsTheUnscaledOne) {
  int game = 0, real = 0;
  auto gameWait = [&]() -> Routine {
    co_await WaitForSeconds{0.5f};
    game = static_cast<int>(Time::frameCount());
  };
  auto realWait = [&]() -> Routine {
    co_await WaitForSecondsRealtime{0.5f};
    real = static_cast<int>(Time::frameCount());
  };
  host->startRoutine(gameWait());
  host->startRoutine(realWait());
  // At 0.1 seconds a frame, both half-second waits end in the fifth frame.
  f.frames(10, 0.1);
  EXPECT_EQ(game, 5);
  EXPECT_EQ(real, 5);

  game = real = 0;
  Time::setTimeScale(0);
  host->startRoutine(gameWait());
  host->startRoutine(realWait());
  // Frames 11 to 30 pass with the game clock standing still: the real wait ends at 10 + 5 = 15,
  // and the game wait has made no progress.
  f.frames(20, 0.1);
  EXPECT_EQ(game, 0) << "a time scale of 0 freezes game-second waits";
  EXPECT_EQ(real, 15);
  Time::setTimeScale(1);
  // The frozen wait resumes from where it stood and needs its full 5 frames after frame 30, hence
  // 35.
  f.frames(5, 0.1);
  EXPECT_EQ(game, 35);
}

// The wait has run out as soon as it begins, yet it yields until a frame's pass: started at frame
// 0, it resumes in frame 1 and not inside startRoutine.
TEST_F(Routines, AZeroSecondWaitNeverEndsInTheFrameItBegan) {
  int resumed = -1;
  auto body = [&]() -> Routine {
    co_await WaitForSeconds{0};
    resumed = static_cast<int>(Time::frameCount());
  };
  host->startRoutine(body());
  f.frame();
  EXPECT_EQ(resumed, 1);
}

TEST_F(Routines, StopByHandleAndByDeactivationButNotByDisabling) {
  int ticks = 0;
  auto ticking = [&]() -> Routine {
    for (;;) {
      ++ticks;
      co_await WaitForNextFrame{};
    }
  };
  // The start itself counts once and two frames count twice more, giving 3. The second routine
  // adds 1 + 2 in the same way, giving 6.
  RoutineHandle h = host->startRoutine(ticking());
  f.frames(2);
  host->stopRoutine(h);
  f.frames(2);
  EXPECT_EQ(ticks, 3);

  host->startRoutine(ticking());
  host->setEnabled(false);
  f.frames(2);
  EXPECT_EQ(ticks, 6) << "disabling the component alone keeps its routines";
  host->setEnabled(true);
  host->object().setActive(false);
  f.frames(2);
  EXPECT_EQ(ticks, 6);
  EXPECT_EQ(f.engine().routines().runningCount(), 0u);
  // On an inactive object the start gives back an empty handle and logs a line; it does not throw.
  EXPECT_TRUE(host->startRoutine(ticking()).empty());
  EXPECT_TRUE(f.log().contains("Routine not started: 'Host' is inactive"));
}

TEST_F(Routines, AWaitForAnotherRoutineResumesWhenItEnds) {
  auto child = [this]() -> Routine {
    co_await WaitForSeconds{0.2f};
    mark("child");
  };
  auto parent = [&]() -> Routine {
    RoutineHandle h = host->startRoutine(child());
    co_await h;
    mark("parent");
    // Awaiting a Routine directly starts it as a child. It begins in frame 2, so its 0.2 seconds
    // end in frame 4, and the parent goes on in the same pass as the child's end.
    co_await child();
    mark("again");
  };
  host->startRoutine(parent());
  f.frames(5, 0.1);
  EXPECT_EQ(events, (std::vector<std::string>{"update1", "late1", "update2", "child2", "parent2", "late2",
                                              "update3", "late3", "update4", "child4", "again4", "late4",
                                              "update5", "late5"}));
}

TEST_F(Routines, ARoutineCanStopEveryRoutineOfItsComponentFromInside) {
  int after = 0;
  auto other = [&]() -> Routine {
    co_await WaitForNextFrame{};
    ++after;
  };
  auto stopper = [&]() -> Routine {
    co_await WaitForNextFrame{};
    // The calling routine is among those stopped. Its body still runs on to its next wait, but
    // nothing resumes it from there.
    host->stopAllRoutines();
    co_await WaitForNextFrame{};
    ++after;
  };
  host->startRoutine(other());
  host->startRoutine(stopper());
  f.frames(3);
  // The order of the two within the pass is left open: `other` may count once before the stop or
  // not at all. A value of 2 would mean that the stopped routine was resumed.
  EXPECT_LE(after, 1);
  EXPECT_EQ(f.engine().routines().runningCount(), 0u);
}

TEST_F(Routines, AnErrorBeforeTheFirstWaitReachesTheCallerLaterOnesAreLogged) {
  auto early = []() -> Routine {
    throw std::out_of_range("bad");
    co_return;
  };
  // Starting runs the body at once on the caller's stack, so an error thrown before any wait comes
  // out of startRoutine. After a wait there is no such caller left, and the error goes to the log.
  EXPECT_THROW(host->startRoutine(early()), std::out_of_range);
  auto late = []() -> Routine {
    co_await WaitForNextFrame{};
    throw std::runtime_error("later");
  };
  host->startRoutine(late());
  f.frame();
  EXPECT_TRUE(f.log().contains("Routine stopped by an error: later"));
  EXPECT_EQ(f.engine().routines().runningCount(), 0u);
}

TEST_F(Routines, DelayedCallsRunOnGameTimeUnlessTheirComponentIsGone) {
  int called = 0;
  host->callAfter(0.25f, [&] { ++called; });
  // Two frames reach 0.2 of the 0.25 seconds, and the third reaches 0.3 and makes the call.
  f.frames(2, 0.1);
  EXPECT_EQ(called, 0);
  f.frame(0.1);
  EXPECT_EQ(called, 1);
  host->callAfter(0.2f, [&] { ++called; });
  // Destroying the object drops the pending call, though the time it waited for still passes.
  f.scene().destroy(host->object());
  f.frames(3, 0.1);
  EXPECT_EQ(called, 1);
}

}  // namespace

namespace {

TEST_F(Routines, AHandleStopsOnlyTheRoutineOfTheComponentThatRunsIt) {
  Host* other = &f.scene().createObject("Stranger").addComponent<Host>();
  int ticks = 0;
  auto ticking = [&]() -> Routine {
    for (;;) {
      ++ticks;
      co_await WaitForNextFrame{};
    }
  };
  RoutineHandle h = host->startRoutine(ticking());
  // The handle is valid but belongs to the first host, so this stop does nothing: the count goes
  // on from 1 to 3.
  other->stopRoutine(h);
  f.frames(2);
  EXPECT_EQ(ticks, 3) << "another component's stop leaves the routine running";
  EXPECT_TRUE(h.running());
  host->stopRoutine(h);
  f.frames(2);
  EXPECT_EQ(ticks, 3);
}

}  // namespace

namespace {

// Runs `go` once, from its first late update: after the next-frame pass, before the end-of-frame one.
struct LateStarter : Component {
  std::function<void()> go;
  void onLateUpdate() override {
    if (go) std::exchange(go, nullptr)();
  }
};

// A stopped routine can leave its entry in a wait queue, and its slot can be taken by the next
// routine. The stale entry must not wake the newcomer. The loop tries this with both queues.
TEST_F(Routines, AStoppedRoutinesQueuedWaitNeverResumesTheRoutineThatTakesItsPlace) {
  for (bool endOfFrame : {false, true}) {
    int stoppedRuns = 0, newRuns = 0;
    auto waiting = [&]() -> Routine {
      for (;;) {
        if (endOfFrame) co_await WaitForEndOfFrame{};
        else co_await WaitForNextFrame{};
        ++stoppedRuns;
      }
    };
    auto sleeping = [&]() -> Routine {
      for (;;) {
        co_await WaitForSeconds{10};
        ++newRuns;
      }
    };
    RoutineHandle stopped = host->startRoutine(waiting());
    host->stopRoutine(stopped);
    // The ten-second sleep makes any early wake-up visible, since the counter rises only when that
    // wait is resumed.
    RoutineHandle fresh = host->startRoutine(sleeping());
    f.frames(3);
    EXPECT_EQ(stoppedRuns, 0) << endOfFrame;
    EXPECT_EQ(newRuns, 0) << endOfFrame;
    EXPECT_FALSE(stopped.running());
    EXPECT_TRUE(fresh.running());
    // The sleeping routine refers to locals of this loop round, so it must be stopped before they
    // go out of scope.
    host->stopAllRoutines();
  }
}

TEST_F(Routines, ARoutineThatStopsItselfAndWaitsAgainIsNeverResumedNorIsItsSlotsNextRoutine) {
  RoutineHandle self;
  int after = 0, newRuns = 0;
  auto selfStopping = [&]() -> Routine {
    co_await WaitForNextFrame{};
    // The body keeps running after stopping itself, although its handle already says it has ended.
    // The handle was assigned once the start returned, which came before this resumption.
    host->stopRoutine(self);
    EXPECT_FALSE(self.running());
    co_await WaitForEndOfFrame{};
    ++after;
  };
  auto sleeping = [&]() -> Routine {
    for (;;) {
      co_await WaitForSeconds{10};
      ++newRuns;
    }
  };
  self = host->startRoutine(selfStopping());
  // The late update falls between the two passes: the self-stopped routine has already begun its
  // end-of-frame wait and its slot is free. The newcomer must not be woken by that wait, and it is
  // the one routine still counted at the end.
  host->object().addComponent<LateStarter>().go = [&] { host->startRoutine(sleeping()); };
  f.frames(3);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(newRuns, 0);
  EXPECT_EQ(f.engine().routines().runningCount(), 1u);
}

TEST_F(Routines, ARoutineStoppedAndReplacedWithinAPassRunsNeitherAgainNorTheReplacementEarly) {
  std::vector<std::string> runs;
  RoutineHandle victim;
  // The name is taken by value, because a coroutine copies its parameters into its own frame and
  // may outlive the caller's argument.
  auto counting = [&](std::string name) -> Routine {
    for (;;) {
      co_await WaitForEndOfFrame{};
      runs.push_back(name + std::to_string(Time::frameCount()));
    }
  };
  auto stopper = [&]() -> Routine {
    co_await WaitForEndOfFrame{};
    host->stopRoutine(victim);
    host->startRoutine(counting("replacement"));
  };
  // Started first so that it resumes ahead of the victim in the same pass. The victim is stopped
  // before its turn, so there is no "victim1", and the replacement's wait, begun within the pass,
  // first ends in frame 2.
  host->startRoutine(stopper());
  victim = host->startRoutine(counting("victim"));
  f.frames(3);
  EXPECT_EQ(runs, (std::vector<std::string>{"replacement2", "replacement3"}));
}

TEST_F(Routines, ARoutineStoppedBeforeItWaitsForAnotherNeverStartsIt) {
  RoutineHandle self;
  int childRuns = 0;
  auto child = [&]() -> Routine {
    ++childRuns;
    co_await WaitForNextFrame{};
  };
  auto parent = [&]() -> Routine {
    co_await WaitForNextFrame{};
    host->stopRoutine(self);
    // Calling child() only creates the routine. Its body would start when a live parent waits for
    // it, and this parent has already been stopped.
    co_await child();
  };
  self = host->startRoutine(parent());
  f.frames(2);
  EXPECT_EQ(childRuns, 0);
  EXPECT_EQ(f.engine().routines().runningCount(), 0u);
}

}  // namespace

namespace {

// Records which of its tasks were stopped from outside.
struct StopLog : TaskListener {
  std::vector<std::uint32_t> stopped;
  // A normal end through endTask or endTasks is not reported here; only stops are.
  void taskStopped(std::uint32_t cookie) override { stopped.push_back(cookie); }
};

class BatchEnds : public Routines {
 protected:
  RoutineRunner& runner() { return f.engine().routines(); }
  // The cookie is the caller's own number for the task, handed back to the listener if the task is
  // stopped.
  RoutineHandle task(std::uint32_t cookie) { return runner().startTask(host, tasks, cookie); }
  // A routine that waits for `target` and marks its resumption with `name`.
  RoutineHandle await(RoutineHandle target, std::string name) {
    // This lambda is gone when the function returns, while the routine is still waiting. It
    // therefore captures nothing and takes what it needs as parameters, which are copied into the
    // coroutine.
    auto body = [](RoutineHandle t, std::string n) -> Routine {
      co_await t;
      events.push_back(n);
    };
    return host->startRoutine(body(target, std::move(name)));
  }
  StopLog tasks;
};

TEST_F(BatchEnds, EndsLiveTasksInOrderIgnoresEndedOnesAndResumesWaitersInTheOrderTheyBegan) {
  RoutineHandle a = task(1), b = task(2), c = task(3), d = task(4);
  await(d, "d1");
  await(a, "a1");
  await(a, "a2");
  await(d, "d2");
  await(a, "a3");
  runner().endTask(b);
  host->stopRoutine(c);
  events.clear();
  // Holds two live tasks among an ended one, an empty handle, a stopped one and a repeat of the
  // first; these other entries must be skipped.
  const RoutineHandle batch[] = {d, b, RoutineHandle{}, a, c, d};
  runner().endTasks(batch);
  // Waiters resume inside endTasks, grouped by their task's place in the batch: d comes first, so
  // "d2" precedes "a1" although it began to wait later.
  EXPECT_EQ(events, (std::vector<std::string>{"d1", "d2", "a1", "a2", "a3"}));
  EXPECT_FALSE(a.running());
  EXPECT_FALSE(d.running());
  EXPECT_EQ(tasks.stopped, (std::vector<std::uint32_t>{3})) << "the listener hears only of the stop";
  EXPECT_EQ(runner().runningCount(), 0u);
}

TEST_F(BatchEnds, AWaiterMayEndTasksOfTheBatchAndStartAndAwaitNewOnesWhileItResumes) {
  RoutineHandle a = task(1), b = task(2), c = task(3), fresh;
  auto first = [&]() -> Routine {
    co_await a;
    events.push_back("first");
    // Ends a task that the running batch has yet to reach. Its waiter must still resume exactly
    // once, as the single "b" shows.
    runner().endTask(b);
    fresh = task(4);  // takes a freed slot: its waiters are its own, not those of the task before
    co_await fresh;
    events.push_back("first again");
  };
  host->startRoutine(first());
  await(b, "b");
  await(c, "c");
  events.clear();
  const RoutineHandle batch[] = {a, b, c};
  runner().endTasks(batch);
  EXPECT_EQ(events, (std::vector<std::string>{"first", "b", "c"}));
  EXPECT_TRUE(fresh.running());
  f.frames(2);
  // Two frames leave an update mark and a late mark each, which makes the 4 added to the 3 earlier
  // entries.
  EXPECT_EQ(events.size(), 3u + 4u) << "only the frame marks: nothing resumes the wait on the new task";
  runner().endTasks(std::span<const RoutineHandle>(&fresh, 1));
  EXPECT_EQ(events.back(), "first again");
  EXPECT_EQ(runner().runningCount(), 0u);
}

// A component that runs tasks and no routine: its stops still reach them.
TEST_F(BatchEnds, TasksStopWithTheirComponentsObjectAndOnlyByTheirOwnersCurrentHandles) {
  Host* stranger = &f.scene().createObject("Stranger").addComponent<Host>();
  RoutineHandle ended = task(1);
  runner().endTask(ended);
  RoutineHandle a = task(2), b = task(3);
  RoutineHandle theirs = runner().startTask(stranger, tasks, 9);
  auto waiter = [](RoutineHandle t) -> Routine {
    co_await t;
    events.push_back("b");
  };
  // The waiter runs on the stranger so that it survives the host's deactivation and can be seen to
  // resume.
  stranger->startRoutine(waiter(b));
  host->stopRoutine(ended);  // its entry now belongs to a task started after it
  // Both stops come from a component that does not own the task, so neither takes effect.
  stranger->stopRoutine(a);
  host->stopRoutine(theirs);
  EXPECT_TRUE(a.running() && b.running() && theirs.running());
  EXPECT_TRUE(tasks.stopped.empty());
  events.clear();
  // Stops the host's two tasks, cookies 2 and 3, and reports both. The stranger's task sits on
  // another object and goes on.
  host->object().setActive(false);
  EXPECT_FALSE(a.running() || b.running());
  EXPECT_TRUE(theirs.running());
  EXPECT_EQ(tasks.stopped.size(), 2u);
  EXPECT_EQ(events, (std::vector<std::string>{"b"})) << "its waiter resumes as it is stopped";
  stranger->stopAllRoutines();
  EXPECT_EQ(tasks.stopped.back(), 9u);
  EXPECT_EQ(runner().runningCount(), 0u);
}

}  // namespace
