/*
 * Drives tweens frame by frame through an engine fixture and checks the values they write, when
 * they complete and how they end early. A call on Tweens starts a tween on a target and returns a
 * handle that can set easing, snapping and a completion callback, or cancel it. The runner steps
 * running tweens each frame, and its count shows whether ended ones are gone. A frame without a
 * length lasts 1/60 s, so a 0.3 s tween takes 18 frames; many of the expected counts rest on that.
 */
#include "platform/tweening/Tweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/tweening/TweenRunner.h"
#include "platform/ui/Slider.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Eases its object's scale towards a new target every frame, as the game's craft does.
struct Grower : Component {
  void onUpdate() override { Tweens::scale(object(), 1.7f, 1); }
};

struct Dial : Component {
  float reading = 0;
};

class TweensTest : public ::testing::Test {
 protected:
  // The runner is installed from the engine inside f, so f has to be declared before it: members
  // are initialised in declaration order, whatever the order written here.
  TweensTest() : runner(installTweening(f.engine())) { f.load([](Scene&) {}); }
  SceneObject& object(const char* name = "Label") { return f.scene().createObject(name); }
  testing_support::EngineFixture f;
  TweenRunner& runner;
};

TEST_F(TweensTest, ATweenReachesItsTargetAfterItsDurationAndCallsBackOnce) {
  SceneObject& label = object();
  int completed = 0;
  Tweens::scale(label, {2, 2, 2}, 0.3f).setOnComplete([&] { ++completed; });
  // One frame short of the 18 that 0.3 s takes, so the scale must still be below its target and
  // the callback unheard.
  f.frames(17);
  EXPECT_LT(label.transform().localScale().x, 2);
  EXPECT_EQ(completed, 0);
  f.frame();
  EXPECT_EQ(label.transform().localScale(), (Vec3{2, 2, 2}));
  EXPECT_EQ(completed, 1);
  f.frames(10);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(runner.runningCount(), 0u);
}

// Ease-out follows 1 - (1 - t)². At t = 0.25 that is 0.4375, hence 43.75 of 100, and at t = 0.5 it
// is 0.75, hence 75.
TEST_F(TweensTest, TheDefaultEasingIsAQuadraticEaseOut) {
  SceneObject& piece = object();
  piece.transform().setLocalPosition({0, 40, 0});
  Tweens::moveLocal(piece, {100, 40, 0}, 1);
  f.frame(0.25);
  EXPECT_FLOAT_EQ(piece.transform().localPosition().x, 43.75f);
  f.frame(0.25);
  EXPECT_FLOAT_EQ(piece.transform().localPosition().x, 75);
  // Start and target share y = 40, so easing must leave it there.
  EXPECT_FLOAT_EQ(piece.transform().localPosition().y, 40);

  const Ease all[] = {Ease::Linear,  Ease::InQuad, Ease::OutQuad,   Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                      Ease::InOutCubic, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InBack, Ease::OutBack};
  // Every curve has to begin at 0 and end at 1, or a tween would jump at its start or miss its
  // target.
  for (Ease e : all) {
    EXPECT_NEAR(eased(e, 0), 0, 1e-6) << static_cast<int>(e);
    EXPECT_NEAR(eased(e, 1), 1, 1e-6) << static_cast<int>(e);
  }
  EXPECT_FLOAT_EQ(eased(Ease::Linear, 0.3f), 0.3f);
  EXPECT_FLOAT_EQ(eased(Ease::InQuad, 0.5f), 0.25f);
  EXPECT_FLOAT_EQ(eased(Ease::InOutQuad, 0.25f), 0.125f);
  // The back curves overshoot on purpose: one dips below the start, the other passes the target
  // before settling.
  EXPECT_LT(eased(Ease::InBack, 0.2f), 0);
  EXPECT_GT(eased(Ease::OutBack, 0.8f), 1);
}

TEST_F(TweensTest, TweensRunOnGameTime) {
  SceneObject& piece = object();
  Tweens::moveLocal(piece, {100, 0, 0}, 1).setEase(Ease::Linear);
  // At half speed a frame of 0.25 s advances the tween by 0.125 s, so a linear move of 100 in one
  // second reaches 12.5. At scale 0 it stands still.
  Time::setTimeScale(0.5f);
  f.frame(0.25);
  EXPECT_FLOAT_EQ(piece.transform().localPosition().x, 12.5f);
  Time::setTimeScale(0);
  f.frame(0.25);
  EXPECT_FLOAT_EQ(piece.transform().localPosition().x, 12.5f);
}

TEST_F(TweensTest, AnyFloatWithOrWithoutSnappingToWholeValues) {
  Dial& dial = object().addComponent<Dial>();
  std::vector<float> smooth, snapped;
  Tweens::value(&dial, [&](float v) { smooth.push_back(v); }, 0, 10, 1).setEase(Ease::Linear);
  Tweens::value(&dial, [&](float v) { snapped.push_back(v); }, 0, 10, 1).setEase(Ease::Linear).setSnapping();
  // Ten steps of a tenth land close to whole numbers, but added tenths are not exact in floating
  // point. The smooth values are therefore compared with a tolerance and the snapped ones exactly.
  f.frames(10, 0.1);
  ASSERT_EQ(snapped.size(), 10u);
  EXPECT_NEAR(smooth[2], 3, 1e-4);
  for (float v : snapped) EXPECT_EQ(v, std::round(v));
  EXPECT_EQ(snapped.back(), 10);
}

// One tween targets an object and the other a component, so both kinds of destruction are covered.
TEST_F(TweensTest, ATweenWhoseTargetIsDestroyedEndsQuietly) {
  SceneObject& doomed = object();
  Dial& dial = object("Dial").addComponent<Dial>();
  int completed = 0, written = 0;
  Tweens::scale(doomed, 3, 1).setOnComplete([&] { ++completed; });
  Tweens::value(&dial, [&](float) { ++written; }, 0, 1, 1).setOnComplete([&] { ++completed; });
  f.frame();
  f.scene().destroy(doomed);
  f.scene().destroy(dial);
  // Two seconds is twice the duration of either tween, so a completion that was merely late would
  // show up here.
  f.frames(120);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(written, 2);  // the frame before the destruction and the frame it was asked in
  EXPECT_EQ(runner.runningCount(), 0u);
}

TEST_F(TweensTest, ACompletionCallbackChainsTheNextTweenAsTheGamesPulseDoes) {
  SceneObject& label = object();
  std::vector<float> scales;
  // The next tween starts inside the callback of the first, when the label already has scale 2,
  // and takes that as its starting value.
  Tweens::scale(label, {2, 2, 2}, 0.3f).setOnComplete([&label] { Tweens::scale(label, {1, 1, 1}, 0.3f); });
  for (int i = 0; i < 40; ++i) {
    f.frame();
    scales.push_back(label.transform().localScale().x);
  }
  EXPECT_EQ(scales[17], 2);           // the first half ends in its 18th frame
  EXPECT_LT(scales[18], 2);           // the second starts stepping in the next one
  EXPECT_FLOAT_EQ(scales[18], 2 - eased(Ease::OutQuad, 1.0f / 18));
  EXPECT_EQ(scales[35], 1);           // and ends 18 frames later
  EXPECT_EQ(scales.back(), 1);
  // With std::greater this means the scales never rise again from the second half on.
  EXPECT_TRUE(std::is_sorted(scales.begin() + 18, scales.end(), std::greater<float>()));
}

TEST_F(TweensTest, TheLastTweenStartedWinsAndCancelEndsAnObjectsTweens) {
  SceneObject& piece = object();
  Dial& dial = piece.addComponent<Dial>();
  Tweens::moveLocal(piece, {100, 0, 0}, 1);
  // Both moves keep running and both write the position in each frame. The one started later
  // writes last, so at half time x is 0.75 * -100 = -75.
  Tweens::moveLocal(piece, {-100, 0, 0}, 1);
  f.frames(2, 0.25);
  EXPECT_FLOAT_EQ(piece.transform().localPosition().x, -75);

  int completed = 0;
  Tweens::value(&dial, [&](float v) { dial.reading = v; }, 0, 1, 1).setOnComplete([&] { ++completed; });
  TweenHandle other = Tweens::scale(object("Other"), 2, 1);
  // Cancelling by object also ends tweens on its components: the dial's tween never writes, and
  // both moves stop where they are. The tween on the other object is untouched and finishes within
  // the 70 frames.
  Tweens::cancel(piece);
  f.frames(70);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(dial.reading, 0);
  EXPECT_FLOAT_EQ(piece.transform().localPosition().x, -75);
  EXPECT_FALSE(other.running());
  EXPECT_EQ(f.scene().find("Other")->transform().localScale().x, 2);
}

TEST_F(TweensTest, HandlesReportAndCancelTheirTween) {
  SceneObject& piece = object();
  TweenHandle move = Tweens::moveLocal(piece, {10, 0, 0}, 1);
  EXPECT_TRUE(move.running());
  f.frame(0.25);
  // The handle reports the end at once, and the object keeps the value it had reached instead of
  // jumping to the target or back.
  move.cancel();
  EXPECT_FALSE(move.running());
  float stopped = piece.transform().localPosition().x;
  f.frame(0.25);
  EXPECT_EQ(piece.transform().localPosition().x, stopped);
  // A handle without a tween still accepts chained calls and simply reports that nothing runs.
  EXPECT_FALSE(TweenHandle().setOnComplete([] {}).running());
}

TEST_F(TweensTest, ATweenStartedEveryFrameEasesTowardsTheLatestTarget) {
  SceneObject& craft = object("Craft");
  craft.addComponent<Grower>();
  f.frame();
  float first = craft.transform().localScale().x;
  EXPECT_GT(first, 1);  // started in the update, stepped in the same frame
  // The newest tween writes last and covers 1 - (59/60)² of the remaining gap in its first frame,
  // about 3%. Repeated over 300 frames, this brings the scale well within a thousandth of 1.7.
  f.frames(300);
  EXPECT_NEAR(craft.transform().localScale().x, 1.7f, 1e-3);
  // One tween starts per frame and each lasts 60 frames, so about 60 overlap. A count that kept
  // growing would mean ended tweens are not removed.
  EXPECT_LE(runner.runningCount(), 61u);
}

TEST_F(TweensTest, ASlidersValueTweensFromItsCurrentValueWithItsListenersTold) {
  SceneObject& bar = object("LevelSlider");
  bar.makeRect();
  auto& slider = bar.addComponent<ui::Slider>();
  slider.setMaxValue(19);
  slider.setValue(4);
  std::vector<float> heard;
  // Added after setValue(4), so the list holds only the values written by the tween, one for each
  // of its 18 frames.
  slider.onValueChanged.addListener([&](float v) { heard.push_back(v); });
  Tweens::value(slider, 12, 0.3f);
  f.frames(18);
  EXPECT_EQ(slider.value(), 12);
  ASSERT_EQ(heard.size(), 18u);
  // The first step eases by 1 - (17/18)², about 0.108, so the listener hears roughly 4.86.
  EXPECT_FLOAT_EQ(heard[0], 4 + 8 * eased(Ease::OutQuad, 1.0f / 18));
}

TEST_F(TweensTest, AnAudioSourcesPitchTweensFromItsCurrentValue) {
  auto& music = object("Music").addComponent<AudioSource>();
  music.setPitch(1);
  Tweens::pitch(music, 1.5f, 1);
  f.frames(2, 0.25);
  // Halfway in time the ease-out has covered 0.75 of the distance from 1 to 1.5, which is 0.375.
  EXPECT_FLOAT_EQ(music.pitch(), 1.375f);
  f.frames(2, 0.25);
  EXPECT_EQ(music.pitch(), 1.5f);
}

TEST_F(TweensTest, ATweenStartedAndCancelledInsideAnothersCallbackNeverSteps) {
  Dial& dial = object().addComponent<Dial>();
  int written = 0, completed = 0;
  // A duration of zero completes in the first frame, so the callback starts and cancels the inner
  // tween while the runner is in the middle of stepping.
  Tweens::value(&dial, [](float) {}, 0, 1, 0).setOnComplete([&] {
    TweenHandle inner = Tweens::value(&dial, [&](float) { ++written; }, 0, 1, 1).setOnComplete([&] { ++completed; });
    EXPECT_TRUE(inner.running());
    inner.cancel();
    EXPECT_FALSE(inner.running());
  });
  f.frames(70);
  EXPECT_EQ(written, 0);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(runner.runningCount(), 0u);
}

TEST_F(TweensTest, AnEndedTweenAmongRunningOnesStaysEndedAndTheOthersCompleteInStartOrder) {
  Dial& dial = object().addComponent<Dial>();
  std::vector<int> order;
  int quickWrites = 0, late = 0;
  for (int i = 0; i < 8; ++i)
    Tweens::value(&dial, [](float) {}, 0, 1, 0.5f).setOnComplete([&order, i] { order.push_back(i); });
  // Ends after 6 frames, while the eight tweens started before it need 30.
  TweenHandle quick = Tweens::value(&dial, [&](float) { ++quickWrites; }, 0, 1, 0.1f);
  f.frames(7);
  EXPECT_FALSE(quick.running());
  // These calls go to a tween that has already ended. They must have no effect, least of all on
  // one of the eight still running, which the count and the completion order below confirm.
  quick.setOnComplete([&] { ++late; });
  quick.cancel();
  EXPECT_EQ(runner.runningCount(), 8u);
  f.frames(30);
  EXPECT_EQ(quickWrites, 6);
  EXPECT_EQ(late, 0);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(runner.runningCount(), 0u);
}

// Tweens are stepped in batches: the numbers of a batch are worked out before its first setter
// runs, so what a setter or callback does to a later tween of the batch must still count.
TEST_F(TweensTest, ASetterOrCallbackChangingALaterTweenOfTheFrameIsHeardAtOnce) {
  Dial& dial = object().addComponent<Dial>();
  // Within this test the vector's name hides the eased function.
  std::vector<float> eased, cancelled;
  // Declared before the first tween because its setter captures them by reference; they are filled
  // in after that call but before the frame in which the setter runs.
  TweenHandle later, doomed;
  Tweens::value(&dial, [&](float) { later.setEase(Ease::Linear); doomed.cancel(); }, 0, 1, 1);
  later = Tweens::value(&dial, [&](float v) { eased.push_back(v); }, 0, 60, 1);
  doomed = Tweens::value(&dial, [&](float v) { cancelled.push_back(v); }, 0, 1, 1);
  f.frame();
  ASSERT_EQ(eased.size(), 1u);
  // A linear step of 1/60 over 0 to 60 gives 1, whereas the default ease-out would give about
  // 1.98.
  EXPECT_FLOAT_EQ(eased[0], 1);  // linear, not the default ease-out
  EXPECT_TRUE(cancelled.empty());
}

// The engine destroys objects at the end of a frame, but an object owned outside the scene's
// lists can go at any time, even between two writes of a frame.
TEST_F(TweensTest, ATargetDestroyedByAnEarlierCompletionInTheFrameIsNotWrittenAgain) {
  SceneObject& holder = object("Holder");
  Dial& dial = object("Dial").addComponent<Dial>();
  // Puts the dial's object into the holder's child list, from which the callback can take
  // ownership.
  dial.object().setParent(&holder);
  int written = 0;
  Tweens::value(&dial, [](float) {}, 0, 1, 0).setOnComplete([&] {
    // The pointer is moved out before its empty slot is popped. The object then dies with the
    // local variable at the end of the callback, with the list already in order, while three later
    // tweens on its dial still wait in the same frame.
    std::unique_ptr<SceneObject> owned = std::move(holder.childList().back());
    holder.childList().pop_back();
  });
  for (int i = 0; i < 3; ++i) Tweens::value(&dial, [&](float) { ++written; }, 0, 1, 1);
  f.frame();
  EXPECT_EQ(written, 0);
  EXPECT_EQ(runner.runningCount(), 0u);
}

TEST_F(TweensTest, ThousandsEndingInOneFrameCallBackInStartOrderAndTheirFollowersStepNextFrame) {
  Dial& dial = object().addComponent<Dial>();
  SceneObject& other = object("Other");
  constexpr int kCount = 3000;  // several batches, one of them on two targets
  std::vector<int> order;
  // Starting at -1 shows up a tween that never wrote its value.
  std::vector<float> last(kCount, -1);
  int followerWrites = 0;
  for (int i = 0; i < kCount; ++i) {
    // Only the tween in the middle, number 1500, has the other object as its target.
    Ref<Object> target = i == kCount / 2 ? Ref<Object>(&other) : Ref<Object>(&dial);
    Tweens::value(target, [&last, i](float v) { last[i] = v; }, 0, 1, 0.5f).setOnComplete([&, i] {
      order.push_back(i);
      // Holds for 0, 1000 and 2000, so three followers start within the frame that ends all the
      // others.
      if (i % 1000 == 0) Tweens::value(&dial, [&](float) { ++followerWrites; }, 0, 1, 1);
    });
  }
  // Half a second is 30 frames; one frame earlier nothing may have completed.
  f.frames(29);
  EXPECT_TRUE(order.empty());
  f.frame();
  ASSERT_EQ(order.size(), static_cast<std::size_t>(kCount));
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
  EXPECT_TRUE(std::all_of(last.begin(), last.end(), [](float v) { return v == 1; }));
  // The followers already count as running but have not been stepped, since they began during this
  // frame's stepping.
  EXPECT_EQ(followerWrites, 0);
  EXPECT_EQ(runner.runningCount(), 3u);
  f.frame();
  EXPECT_EQ(followerWrites, 3);
}

}  // namespace
