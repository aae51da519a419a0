/*
 * Pins down when TweenManager steps, completes, repeats, chains, stops and releases tweens, frame
 * by frame. The fixture records the values a tween writes together with the point of the frame at
 * which each was written, using a probe component that tells the update from the end-of-frame
 * pass. A tween takes one step inside playTween and the others in end-of-frame passes, so one
 * started during an update steps twice in that frame, while one started between frames takes its
 * second step in the next. Completion follows one pass after the last value. The later tests cover
 * many tweens at once, failing callbacks, and how ended tweens are let go of.
 */
#include "tween/TweenManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace DeziDUzadu {
namespace {

using engine::Color;
using engine::Scene;
using engine::Time;
using engine::Vec2;
using engine::Vec3;
using TweenRepeat = Tween::TweenRepeat;

// A point of the frame: its number, and whether the late update had passed (the end-of-frame pass).
struct Moment {
  std::uint64_t frame;
  bool atEnd;
  bool operator==(const Moment&) const = default;
};

// The late update comes after the update and before the end-of-frame pass, so the frame number
// stored there tells the fixture which side of it a write fell on.
struct FrameProbe : engine::Component {
  std::uint64_t lateFrame = 0;
  std::function<void()> duringUpdate;
  void onUpdate() override {
    // The action is taken out of the member before it runs, so it runs once and may itself set a
    // new action for a later frame.
    if (duringUpdate) std::exchange(duringUpdate, nullptr)();
  }
  void onLateUpdate() override { lateFrame = Time::frameCount(); }
};

class TweenManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f.load([&](Scene& s) { probe = &s.createObject("Probe").addComponent<FrameProbe>(); });
    // Frame 1, so that the clocks read a frame time as they do in a running game.
    f.frame(dt);
  }
  // Moments are comparable only while the probe lives. It belongs to the scene loaded in SetUp, so
  // a test that loads another scene must not call this or duringNextUpdate afterwards.
  Moment now() const { return {Time::frameCount(), probe->lateFrame == Time::frameCount()}; }
  // A float tween that records every value written and every completion.
  std::shared_ptr<Tween> recorded(float from, float to, float length, TweenRepeat repeat = TweenRepeat::Once,
                                  bool unscaled = false) {
    // Both lambdas hold `this`, so a recorded tween must not run beyond the fixture. Several
    // recorded tweens in one test write into the same vectors, mixed in the order in which they
    // step.
    return std::make_shared<Tween>([this](float v) { record(v); }, from, to, length, EasingTypes::Linear, unscaled,
                                   repeat, [this] {
                                     completions.push_back(now());
                                     // The number of values so far shows whether the callback ran
                                     // before or after the next cycle's first step, which the
                                     // frame number alone cannot tell, as both fall in one pass.
                                     writtenAtCompletion.push_back(values.size());
                                   });
  }
  void record(float v) {
    values.push_back(v);
    moments.push_back(now());
  }
  // Runs `action` from ordinary frame code: inside the update of the next frame.
  void duringNextUpdate(std::function<void()> action) {
    probe->duringUpdate = std::move(action);
    f.frame(dt);
  }
  // Fetched anew on each use, because Dispose ends the current instance and the next access makes
  // another. A kept reference would outlive its manager.
  TweenManager& manager() { return TweenManager::instance(); }

  double dt = 0.25;  // exact in binary, so step counts are exact
  testing_support::EngineFixture f;
  FrameProbe* probe = nullptr;
  // `values` and `moments` grow together, so one index names the same write in both. `completions`
  // and `writtenAtCompletion` are paired in the same way.
  std::vector<float> values;
  std::vector<Moment> moments;
  std::vector<Moment> completions;
  std::vector<std::size_t> writtenAtCompletion;
};

// The index ties each write to its frame: value 1 falls at the end of frame 2, value 2 at the end
// of frame 3, and so on, with no frame skipped or stepped twice.
TEST_F(TweenManagerTest, AtSixtyFramesASecondTheStartingFrameCountsTwiceAndTheCallbackFollowsTheLastValue) {
  dt = 1.0 / 60.0;
  duringNextUpdate([&] { manager().playTween(recorded(0, 10, 1)); });
  ASSERT_EQ(values.size(), 2u);
  EXPECT_NEAR(values[0], 10.0 / 60, 1e-4);
  EXPECT_EQ(moments[0], (Moment{2, false})) << "the first step runs inside the starting call";
  EXPECT_NEAR(values[1], 20.0 / 60, 1e-4);
  EXPECT_EQ(moments[1], (Moment{2, true})) << "the second at the end of the same frame";

  f.frames(70, dt);
  // A sixtieth is not exact in binary, so the sum may need one step more than sixty to reach a
  // full second. The count is therefore a lower bound.
  ASSERT_GE(values.size(), 60u);
  for (std::size_t i = 1; i < values.size(); ++i) {
    EXPECT_EQ(moments[i], (Moment{i + 1, true})) << i;
    // The last step is left out, as it is cut off at the end value and may be shorter than the
    // others.
    if (i + 1 < values.size()) {
      EXPECT_NEAR(values[i] - values[i - 1], 10.0 / 60, 1e-3) << i;
    }
  }
  EXPECT_EQ(values.back(), 10.0f);
  EXPECT_LT(values[values.size() - 2], 10.0f);
  EXPECT_EQ(completions, (std::vector<Moment>{{moments.back().frame + 1, true}}));
}

struct RepeatCase {
  TweenRepeat repeat;
  std::vector<float> values;
  std::vector<std::uint64_t> completedInFrames;
  std::vector<std::size_t> writtenAtCompletion;  // the callback runs before the next cycle's first step
};

// Later cycles begin inside the end-of-frame pass and so take one step in that frame, not two.
// They still span four frames, which puts the completions at frames 5 and 9.
class RepeatTest : public TweenManagerTest, public ::testing::WithParamInterface<RepeatCase> {};

// Started in frame 2 at four frames a second, one cycle of one second: steps in the update and at
// the end of frame 2, then at the end of frames 3 and 4; the cycle completes at the end of frame 5,
// where a repeating tween's next cycle takes its first step.
TEST_P(RepeatTest, EachCycleCompletesOneFrameAfterItsLastValueAndTheNextOneStartsInTheSamePass) {
  duringNextUpdate([&] { manager().playTween(recorded(0, 10, 1, GetParam().repeat)); });
  f.frames(9, dt);
  EXPECT_EQ(values, GetParam().values);
  std::vector<Moment> expected;
  for (std::uint64_t frame : GetParam().completedInFrames) expected.push_back({frame, true});
  EXPECT_EQ(completions, expected);
  EXPECT_EQ(writtenAtCompletion, GetParam().writtenAtCompletion);
}

// Nine frames after frame 2 end at frame 11. With PingPong, frame 5 completes and writes 7.5 on
// the way back, frame 8 writes 0, frame 9 completes and writes 2.5, and frames 10 and 11 write 5
// and 7.5: eleven values in all. Loop differs only in starting again from 0.
INSTANTIATE_TEST_SUITE_P(
    Tweens, RepeatTest,
    ::testing::Values(
        RepeatCase{TweenRepeat::Once, {2.5f, 5, 7.5f, 10}, {5}, {4}},
        RepeatCase{TweenRepeat::PingPong, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0, 2.5f, 5, 7.5f}, {5, 9}, {4, 8}},
        RepeatCase{TweenRepeat::Loop, {2.5f, 5, 7.5f, 10, 2.5f, 5, 7.5f, 10, 2.5f, 5, 7.5f}, {5, 9}, {4, 8}}));

// Played between frames, the tween writes 2.5 in the call and 5 in the next pass. Stopping it must
// also prevent the callback and the cycles that would have followed.
TEST_F(TweenManagerTest, StoppingDuringTheFirstCycleEndsEverything) {
  engine::RoutineHandle h = manager().playTween(recorded(0, 10, 1, TweenRepeat::PingPong));
  f.frame(dt);
  manager().stopTween(h);
  f.frames(10, dt);
  EXPECT_EQ(values, (std::vector<float>{2.5f, 5}));
  EXPECT_TRUE(completions.empty());
  EXPECT_EQ(f.engine().routines().runningCount(), 0u);
}

// Five frames after the start, the second cycle has written 7.5 and 5. The handle still names the
// first cycle, which has ended, so stopTween(h) does nothing and the next frame writes 2.5. A
// repeating tween can be ended after its first cycle with stopAllTweens.
TEST_F(TweenManagerTest, TheHandleNamesTheFirstCycleOnlyWhileStopAllTweensStopsEveryCycle) {
  auto t = recorded(0, 10, 1, TweenRepeat::PingPong);
  engine::RoutineHandle h = manager().playTween(t);
  f.frames(5, dt);
  manager().stopTween(h);
  f.frame(dt);
  std::size_t written = values.size();
  EXPECT_EQ(values.back(), 2.5f) << "the second cycle runs on";

  manager().stopAllTweens();
  f.frames(8, dt);
  EXPECT_EQ(values.size(), written);
  EXPECT_EQ(completions.size(), 1u);
  // PingPong turns round by exchanging `from` and `to` in the tween object itself, so a caller who
  // plays the same object again after a stop may start from the other end.
  EXPECT_EQ(t->from, 10) << "stopped after an odd number of cycles, the ends stay exchanged";
  EXPECT_EQ(t->to, 0);
}

// A negative length counts as none. Each pass of the loop clears the completions first, so the
// count of 1 after the extra frames belongs to the second tween and shows that no late callback
// follows.
TEST_F(TweenManagerTest, ATweenOfNoLengthCompletesInsideTheCallWithoutWriting) {
  for (float length : {0.0f, -1.0f}) {
    completions.clear();
    engine::RoutineHandle h = manager().playTween(recorded(0, 10, length));
    EXPECT_EQ(completions.size(), 1u) << length;
    EXPECT_FALSE(h.running());
  }
  f.frames(3, dt);
  EXPECT_TRUE(values.empty());
  EXPECT_EQ(completions.size(), 1u);
}

// A tween of no length completes inside the call, so a repeating one would go through cycle after
// cycle with no time passing. It is refused with an exception before it writes, calls back or
// leaves a routine behind.
TEST_F(TweenManagerTest, ARepeatingTweenOfNoLengthIsRefusedWhenItStarts) {
  for (TweenRepeat repeat : {TweenRepeat::PingPong, TweenRepeat::Loop})
    EXPECT_THROW(manager().playTween(recorded(0, 10, 0, repeat)), std::invalid_argument);
  EXPECT_TRUE(values.empty());
  EXPECT_TRUE(completions.empty());
  EXPECT_EQ(f.engine().routines().runningCount(), 0u);
}

// The members are public and can be changed after construction, so the check is made at the start.
// Changing a pause's type does not give it what a float tween needs.
TEST_F(TweenManagerTest, ATweenThatCannotRunIsRefusedWhenItStarts) {
  auto t = recorded(0, 10, 1);
  t->type = static_cast<Tween::TweenType>(9);
  EXPECT_THROW(manager().playTween(t), std::out_of_range) << "a type outside the five kinds";
  EXPECT_TRUE(values.empty());

  auto pause = std::make_shared<Tween>(1.0f);
  pause->type = Tween::TweenType::f;
  EXPECT_THROW(manager().playTween(pause), std::invalid_argument) << "a pause made a float tween has no clock";
  EXPECT_EQ(f.engine().routines().runningCount(), 0u);
}

// At half the time the linear tweens are halfway, and QuadraticIn has covered a quarter: (2, 4, 8)
// * 0.25 = (0.5, 1, 2). Black and white both have alpha 1, so alpha stays at 1 while the other
// channels ease.
TEST_F(TweenManagerTest, EveryKindWritesItsEasedValueThroughItsSetter) {
  std::vector<Vec2> v2;
  std::vector<Vec3> v3;
  std::vector<Color> c;
  manager().playTween(std::make_shared<Tween>([&](Vec2 v) { v2.push_back(v); }, Vec2(0, 4), Vec2(4, 0), 0.5f));
  manager().playTween(std::make_shared<Tween>([&](Vec3 v) { v3.push_back(v); }, Vec3(0, 0, 0), Vec3(2, 4, 8), 0.5f,
                                              EasingTypes::QuadraticIn));
  manager().playTween(std::make_shared<Tween>([&](Color v) { c.push_back(v); }, Color::black(), Color::white(), 0.5f));
  f.frames(3, dt);
  EXPECT_EQ(v2, (std::vector<Vec2>{{2, 2}, {4, 0}}));
  EXPECT_EQ(v3, (std::vector<Vec3>{{0.5f, 1, 2}, {2, 4, 8}}));
  EXPECT_EQ(c, (std::vector<Color>{{0.5f, 0.5f, 0.5f, 1}, Color::white()}));
}

// The scaled tween gets a step of zero each time but still writes: once in the call and at the end
// of frames 2 to 6, six writes in all. A paused game therefore keeps such a property at its start
// value and never calls back.
TEST_F(TweenManagerTest, TheUnscaledClockRunsWhileTheTimeScaleIsZero) {
  Time::setTimeScale(0);
  std::vector<float> scaled;
  duringNextUpdate([&] {
    manager().playTween(std::make_shared<Tween>([&](float v) { scaled.push_back(v); }, 0, 10, 1));
    manager().playTween(recorded(0, 10, 1, TweenRepeat::Once, true));
  });
  f.frames(4, dt);
  EXPECT_EQ(values, (std::vector<float>{2.5f, 5, 7.5f, 10}));
  EXPECT_EQ(completions.size(), 1u);
  EXPECT_EQ(scaled, std::vector<float>(6, 0.0f)) << "the scaled tween keeps writing its start";
}

// The pause ends before the late update of frame 5, so 'b' takes its first step there and its
// second in that frame's pass, just as 'a' did in frame 2.
TEST_F(TweenManagerTest, AChainRunsItsTweensInTurnWithPausesOnTheGameClock) {
  std::vector<std::pair<char, Moment>> writes;
  auto move = [&](char name) {
    return std::make_shared<Tween>([&, name](float) { writes.push_back({name, now()}); }, 0, 1, 0.5f);
  };
  duringNextUpdate([&] { manager().chainTweens({move('a'), std::make_shared<Tween>(0.5f), move('b')}); });
  f.frames(6, dt);
  // 'a' completes at the end of frame 3 (game time 0.75); the pause lasts until game time 1.25, in frame 5.
  using W = std::pair<char, Moment>;
  EXPECT_EQ(writes, (std::vector<W>{{'a', {2, false}}, {'a', {2, true}}, {'b', {5, false}}, {'b', {5, true}}}));
}

// Each frame adds 0.25 * 0.5 = 0.125 of game time, so a pause of 0.5 needs four frames. The tween
// after it runs on unscaled time, where one step of 0.25 is its whole length, so it writes 10 and
// nothing else.
TEST_F(TweenManagerTest, APauseInAChainFollowsTheScaledClockEvenBesideUnscaledTweens) {
  Time::setTimeScale(0.5f);
  manager().chainTweens({std::make_shared<Tween>(0.5f), recorded(0, 10, 0.25f, TweenRepeat::Once, true)});
  f.frames(3, dt);
  EXPECT_TRUE(values.empty()) << "half a second of game time takes four frames at half speed";
  f.frame(dt);
  EXPECT_EQ(values, (std::vector<float>{10}));
}

TEST_F(TweenManagerTest, ARepeatingTweenHoldsUpAChainForItsFirstCycleOnly) {
  std::vector<float> after;
  auto next = std::make_shared<Tween>([&](float v) { after.push_back(v); }, 0, 1, 1);
  manager().chainTweens({recorded(0, 10, 0.5f, TweenRepeat::Loop), next});
  f.frames(2, dt);
  EXPECT_EQ(values, (std::vector<float>{5, 10, 5}));
  EXPECT_EQ(after, (std::vector<float>{0.25f})) << "the next tween starts as the first cycle completes";
  f.frame(dt);
  EXPECT_EQ(values.back(), 10.0f) << "while the loop runs on beside it";
  EXPECT_EQ(after.back(), 0.5f);
}

// The first tween has taken its step inside the call when everything is stopped, so 5 is the only
// value. The second one must never start, which shows that the chain's own routine was stopped
// too.
TEST_F(TweenManagerTest, OnlyStopAllTweensStopsAChain) {
  manager().chainTweens({recorded(0, 10, 0.5f), recorded(10, 0, 0.5f)});
  manager().stopAllTweens();
  f.frames(4, dt);
  EXPECT_EQ(values, (std::vector<float>{5}));
  EXPECT_TRUE(completions.empty());

  std::size_t before = f.engine().routines().runningCount();
  manager().chainTweens({});
  EXPECT_EQ(f.engine().routines().runningCount(), before) << "an empty chain ends at once";
}

// The test has not touched the manager before the first Dispose, so the unchanged object count
// shows that disposing does not first create one. After the second Dispose the old tween writes
// nothing more, and the tween on the new manager adds 2.5 in its call and 5 in the next pass.
TEST_F(TweenManagerTest, DisposeNeverCreatesAManagerAndTheNextAccessMakesANewOne) {
  std::size_t objects = f.scene().objectCount();
  TweenManager::Dispose();
  EXPECT_FALSE(TweenManager::HasInstance());
  EXPECT_EQ(f.scene().objectCount(), objects);

  std::int64_t first = manager().instanceId();
  manager().playTween(recorded(0, 10, 1));
  TweenManager::Dispose();
  f.frame(dt);
  EXPECT_EQ(values, (std::vector<float>{2.5f})) << "Dispose stops the running tweens at once";
  EXPECT_FALSE(TweenManager::HasInstance());

  manager().playTween(recorded(0, 10, 1));
  EXPECT_NE(manager().instanceId(), first);
  f.frame(dt);
  EXPECT_EQ(values, (std::vector<float>{2.5f, 2.5f, 5}));
}

// Disposing and asking again happen inside one update. The new tween must land on a manager with a
// new id, and not go down with the old one: it writes 5 in the update, 10 in that frame's pass,
// and completes in the next.
TEST_F(TweenManagerTest, WithinTheFrameOfDisposeTheNextAccessGivesALiveManager) {
  std::int64_t disposed = manager().instanceId();
  duringNextUpdate([&] {
    TweenManager::Dispose();
    manager().playTween(recorded(0, 10, 0.5f));
  });
  EXPECT_NE(manager().instanceId(), disposed);
  f.frames(2, dt);
  EXPECT_EQ(values, (std::vector<float>{5, 10}));
  EXPECT_EQ(completions.size(), 1u) << "the tween started in that frame runs to its end";
}

// The first step is 0.25 of 2 seconds, giving 1.25. The stalled frame adds a full second, half the
// length, giving 6.25. A step capped at a third of a second would have given about 2.92.
TEST_F(TweenManagerTest, AfterAStallAnUnscaledTweenAdvancesByTheRealTime) {
  manager().playTween(recorded(0, 10, 2, TweenRepeat::Once, true));
  f.frame(1);
  EXPECT_EQ(values, (std::vector<float>{1.25f, 6.25f})) << "a whole second, not the game clock's capped third";
}

struct Stranger : engine::Component {
  int ticks = 0;
  engine::Routine tick() {
    // The loop never ends by itself, so the routine runs until something stops it. It counts once
    // when started and once per end-of-frame pass.
    for (;;) {
      ++ticks;
      co_await engine::WaitForEndOfFrame{};
    }
  }
};

// A handle can outlive its tween, and what the first tween used may be taken over by the second.
// Stopping through the old handle must therefore compare more than the place it points to, or it
// would end the second tween.
TEST_F(TweenManagerTest, StopTweenLeavesAnotherComponentsRoutineAndStaleHandlesStopNothing) {
  auto& stranger = f.scene().createObject("Stranger").addComponent<Stranger>();
  engine::RoutineHandle foreign = stranger.startRoutine(stranger.tick());
  manager().stopTween(foreign);
  EXPECT_TRUE(foreign.running());

  // The first tween's record and routine slot are free again when the second one starts.
  engine::RoutineHandle first = manager().playTween(recorded(0, 10, 0.25f));
  f.frames(2, dt);
  ASSERT_EQ(completions.size(), 1u);
  engine::RoutineHandle second = manager().playTween(recorded(0, 10, 1));
  manager().stopTween(first);
  EXPECT_FALSE(first.running());
  EXPECT_TRUE(second.running());
  f.frames(4, dt);
  EXPECT_EQ(values.back(), 10.0f) << "the stale handle stopped nothing";
  EXPECT_EQ(completions.size(), 2u);
  // One tick at the start and one in each of the six frames make seven, so the foreign routine ran
  // on through the whole test.
  EXPECT_GT(stranger.ticks, 6);
}

// The callback runs inside an end-of-frame pass, so the manager's records change while they are
// being walked. The new tweens take their first step in their own calls and must not be stepped
// again by that same pass: `beside` writes 2.5 there and 5 one frame later.
TEST_F(TweenManagerTest, ATweenStartedAndStoppedInsideAnothersCallbackTakesOnlyItsFirstStep) {
  std::vector<float> inner, beside;
  auto outer = std::make_shared<Tween>([](float) {}, 0, 1, 0.25f, EasingTypes::Linear, false, TweenRepeat::Once, [&] {
    engine::RoutineHandle h =
        manager().playTween(std::make_shared<Tween>([&](float v) { inner.push_back(v); }, 0, 10, 1));
    manager().playTween(std::make_shared<Tween>([&](float v) { beside.push_back(v); }, 0, 10, 1));
    manager().stopTween(h);
  });
  manager().playTween(outer);
  f.frames(8, dt);
  EXPECT_EQ(inner, (std::vector<float>{2.5f}));
  EXPECT_EQ(beside, (std::vector<float>{2.5f, 5, 7.5f, 10}));
  EXPECT_EQ(f.engine().routines().runningCount(), 0u);
}

// One block of records with runs of different curves, a caller's own curve among them, and a
// setter that stops a later tween of the same block after the block's arithmetic has been done
// (in a pass after the first, which looks at each record on its own).
TEST_F(TweenManagerTest, MixedCurvesInOneBlockWriteTheirOwnValuesAndAStoppedLaterTweenWritesNothing) {
  const EasingFunction own = [](float from, float to, float t) { return from + (to - from) * t * 0.5f; };
  // Indexing with i / 2 % 3 gives pairs of neighbours the same curve: 0 and 1 are linear, 2 and 3
  // quadratic, 4 and 5 bounce, then the same again. Tweens 10 and 11 then get the caller's own
  // curve in place of the bounce.
  const EasingTypes curves[] = {EasingTypes::Linear, EasingTypes::QuadraticIn, EasingTypes::BounceOut};
  std::vector<std::vector<float>> written(12);
  std::vector<EasingFunction> used;
  engine::RoutineHandle stopped;
  for (std::size_t i = 0; i < written.size(); ++i) {
    auto t = std::make_shared<Tween>(
        [&, i](float v) {
          written[i].push_back(v);
          // The first write comes from the call and the second from the first pass, so the third
          // falls in the second pass. Tween 9 comes later in that pass and is stopped before its
          // own third write.
          if (i == 4 && written[i].size() == 3) manager().stopTween(stopped);
        },
        0, 8, 1, curves[i / 2 % 3]);
    if (i >= 10) t->easeFunc = own;
    used.push_back(t->easeFunc);
    engine::RoutineHandle h = manager().playTween(t);
    if (i == 9) stopped = h;
  }
  f.frames(5, dt);
  for (std::size_t i = 0; i < written.size(); ++i) {
    SCOPED_TRACE(i);
    std::vector<float> expected;
    // The expected values come from the very function each tween used and are compared exactly.
    // The last value is whatever the curve gives at 1, not the target: the caller's own curve ends
    // at 8 * 0.5 = 4.
    for (float progress : {0.25f, 0.5f, 0.75f, 1.0f}) expected.push_back(used[i](0, 8, progress));
    if (i == 9) expected.resize(2);  // stopped in the pass of its third step, before it
    EXPECT_EQ(written[i], expected);
  }
  EXPECT_EQ(f.engine().routines().runningCount(), 0u);
}

// Errors from a caller's own curve and from a setter (in a later pass, an ordinary record), both in
// the middle of a block.
TEST_F(TweenManagerTest, ATweenWhoseCurveOrSetterFailsEndsWithALogLineAndTheOthersRunOn) {
  std::vector<float> before, after;
  int setterCalls = 0;
  manager().playTween(std::make_shared<Tween>([&](float v) { before.push_back(v); }, 0, 10, 1));
  auto badCurve = std::make_shared<Tween>([](float) {}, 0, 10, 1);
  badCurve->easeFunc = [](float, float, float t) -> float {
    if (t > 0.4f) throw std::runtime_error("curve broke");
    return t;
  };
  manager().playTween(badCurve);
  manager().playTween(std::make_shared<Tween>(
      [&](float) {
        if (++setterCalls == 3) throw std::runtime_error("setter broke");
      },
      0, 10, 1));
  manager().playTween(std::make_shared<Tween>([&](float v) { after.push_back(v); }, 0, 10, 1));
  f.frames(5, dt);
  EXPECT_EQ(before, (std::vector<float>{2.5f, 5, 7.5f, 10}));
  EXPECT_EQ(after, before);
  // The count stays at 3, so a tween whose setter has thrown is not stepped again, and each error
  // is logged once.
  EXPECT_EQ(setterCalls, 3);
  EXPECT_EQ(f.log().count("Tween stopped by an error: curve broke"), 1u);
  EXPECT_EQ(f.log().count("Tween stopped by an error: setter broke"), 1u);
  EXPECT_EQ(f.engine().routines().runningCount(), 0u);
}

// Completion order is part of the contract, even after stopped tweens have left gaps that the
// records behind them close up.
TEST_F(TweenManagerTest, ManyTweensCompletingInOneFrameCallBackInStartOrder) {
  constexpr int kCount = 100'000;
  std::vector<int> order;
  order.reserve(kCount);
  std::vector<engine::RoutineHandle> handles;
  for (int i = 0; i < kCount; ++i) {
    auto completes = [&order, i] { order.push_back(i); };
    handles.push_back(manager().playTween(
        std::make_shared<Tween>([](float) {}, 0, 1, 1, EasingTypes::Linear, false, TweenRepeat::Once, completes)));
  }
  f.frame(dt);
  // Gaps all through the records, so that the pass moves the ones behind them.
  for (int i = 0; i < kCount; i += 3) manager().stopTween(handles[i]);
  f.frames(2, dt);
  EXPECT_TRUE(order.empty());
  f.frame(dt);
  // The multiples of three below 100,000 number (100,000 + 2) / 3 = 33,334 in integer division,
  // which leaves 66,666 callbacks.
  ASSERT_EQ(order.size(), static_cast<std::size_t>(kCount - (kCount + 2) / 3));
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
  EXPECT_EQ(std::count_if(order.begin(), order.end(), [](int i) { return i % 3 == 0; }), 0);
  EXPECT_EQ(f.engine().routines().runningCount(), 0u);
}


// Tweens that no one else holds, with no callback and no repeat, end without a look at their tween,
// all at once when they all end in one frame.
struct Quiet {
  std::vector<float> values;
  // A weak pointer, so that a test can see when the manager lets go of the tween without being a
  // holder itself.
  std::weak_ptr<Tween> tween;
};

// The setter keeps a reference to `q`, so the Quiet must stay in place while the tween runs. The
// tests give their vectors the full size at once and never grow them.
std::shared_ptr<Tween> quietTween(Quiet& q, float length) {
  auto t = std::make_shared<Tween>([&q](float v) { q.values.push_back(v); }, 0, 10, length);
  q.tween = t;
  return t;
}

// The tween comes in through a pointer and is moved out, because a shared pointer kept in the
// coroutine would be a second holder and the tween would no longer be quiet. What both pointers
// name must outlive the routine, while `now` is taken by value and so lives in the coroutine
// itself.
engine::Routine awaitTween(std::shared_ptr<Tween>* t, std::vector<Moment>* resumed, std::function<Moment()> now) {
  co_await TweenManager::instance().playTween(std::exchange(*t, nullptr));
  resumed->push_back(now());
}

// Started between frames, the tweens write 5 in the call and 10 at the end of frame 2, and they
// end in frame 3. A waiting routine resumes in that same pass, hence the expected moment of frame
// 3 at its end.
TEST_F(TweenManagerTest, QuietTweensEndAFrameAfterTheirLastValueAndWaitersResumeThen) {
  std::vector<Quiet> quiet(300);  // more than one block
  std::vector<engine::RoutineHandle> handles;
  for (Quiet& q : quiet) handles.push_back(manager().playTween(quietTween(q, 0.5f)));
  std::shared_ptr<Tween> awaited = recorded(0, 10, 0.5f);
  awaited->OnComplete = nullptr;  // and so quiet too, once the routine hands it over
  std::vector<Moment> resumed;
  probe->startRoutine(awaitTween(&awaited, &resumed, [this] { return now(); }));
  f.frame(dt);
  EXPECT_TRUE(handles.back().running()) << "its last value is written in this frame, it ends in the next";
  f.frame(dt);
  for (const Quiet& q : quiet) EXPECT_EQ(q.values, (std::vector<float>{5, 10}));
  EXPECT_EQ(values, (std::vector<float>{5, 10}));
  EXPECT_EQ(resumed, (std::vector<Moment>{{3, true}}));
  EXPECT_TRUE(std::none_of(handles.begin(), handles.end(), [](auto h) { return h.running(); }));
  EXPECT_EQ(f.engine().routines().runningCount(), 0u);
}

// An ended tween may stay in memory for a while, along with whatever its setter captured. Starting
// new tweens releases old ones, and unloading the scene releases the rest, as the second batch
// shows.
TEST_F(TweenManagerTest, EndedTweensAreLetGoOfByLaterStartsOrWhenTheSceneGoes) {
  std::vector<Quiet> first(600), second(600);
  std::vector<engine::RoutineHandle> oldHandles;
  for (Quiet& q : first) oldHandles.push_back(manager().playTween(quietTween(q, 0.25f)));
  f.frames(2, dt);
  // As many new tweens as ended ones let go of all of the ended; the old handles stop nothing new.
  for (Quiet& q : second) manager().playTween(quietTween(q, 0.5f));
  for (engine::RoutineHandle h : oldHandles) manager().stopTween(h);
  EXPECT_TRUE(std::all_of(first.begin(), first.end(), [](const Quiet& q) { return q.tween.expired(); }));
  f.frames(3, dt);
  for (const Quiet& q : second) EXPECT_EQ(q.values, (std::vector<float>{5, 10}));
  f.load([](Scene&) {});
  EXPECT_TRUE(std::all_of(second.begin(), second.end(), [](const Quiet& q) { return q.tween.expired(); }));
}

// Letting go of an ended tween can run a caller's destructor, which may start a tween.
TEST_F(TweenManagerTest, ATweenLetGoOfCanStartATweenFromItsSettersDestructor) {
  struct StartsOnDestruction {
    explicit StartsOnDestruction(std::vector<float>* w) : written(w) {}
    std::vector<float>* written;
    ~StartsOnDestruction() {
      // The new setter copies the `written` pointer and not `this`, since the object is being
      // destroyed and would be gone by the time the tween steps.
      TweenManager::instance().playTween(
          std::make_shared<Tween>([w = written](float v) { w->push_back(v); }, 0, 10, 0.5f));
    }
  };
  std::vector<float> written;
  auto owner = std::make_shared<StartsOnDestruction>(&written);
  manager().playTween(std::make_shared<Tween>([owner](float) {}, 0, 1, 0.25f));
  // From here on the tween's setter is the only holder, so the destructor runs when the manager
  // releases the tween, and playTween may then be entered from within the manager's own clean-up.
  owner.reset();
  f.frames(2, dt);
  std::vector<Quiet> later(4);
  for (Quiet& q : later) manager().playTween(quietTween(q, 0.5f));
  f.frames(3, dt);
  // The tween started by the destructor has run through normally, 5 in its call and 10 in the next
  // pass, and the four started around it kept their own values.
  EXPECT_EQ(written, (std::vector<float>{5, 10}));
  for (const Quiet& q : later) EXPECT_EQ(q.values, (std::vector<float>{5, 10}));
  EXPECT_EQ(f.engine().routines().runningCount(), 0u);
}

// Ended tweens from two batches are held at the same time here. The ten short ones reach 10 in
// their only step, since 0.25 is their whole length. Neither they nor the three later ones may be
// disturbed by the leftovers, and loading another scene must release both batches.
TEST_F(TweenManagerTest, TweensEndingWhileEarlierOnesWaitToBeLetGoOfEndAndRunAsUsual) {
  std::vector<Quiet> crowd(600), few(10), after(3);
  for (Quiet& q : crowd) manager().playTween(quietTween(q, 0.25f));
  f.frames(2, dt);
  // Ten starts let go of only some of the crowd, so these end beside the rest of it.
  for (Quiet& q : few) manager().playTween(quietTween(q, 0.25f));
  f.frames(2, dt);
  for (Quiet& q : after) manager().playTween(quietTween(q, 0.5f));
  f.frames(3, dt);
  for (const Quiet& q : few) EXPECT_EQ(q.values, (std::vector<float>{10}));
  for (const Quiet& q : after) EXPECT_EQ(q.values, (std::vector<float>{5, 10}));
  EXPECT_EQ(f.engine().routines().runningCount(), 0u);
  f.load([](Scene&) {});
  EXPECT_TRUE(std::all_of(crowd.begin(), crowd.end(), [](const Quiet& q) { return q.tween.expired(); }));
  EXPECT_TRUE(std::all_of(few.begin(), few.end(), [](const Quiet& q) { return q.tween.expired(); }));
}

}  // namespace
}  // namespace DeziDUzadu
