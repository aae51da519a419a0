/*
 * Runs the tween shortcuts for transforms, UI components and scroll views on a test engine, and
 * checks the Slice helper without one. The fixture builds a small scene and runs one frame, so
 * that a frame time is on the clock before a shortcut starts. A shortcut takes its first step
 * inside its own call, and each later f.frame(dt) brings the next one, which is why the tests read
 * a value straight after the call and again after counted frames. The completion callback is
 * counted in the fixture and is expected one frame after the last value.
 */
#include "tween/Shortcuts.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/ScrollRect.h"
#include "tests/support/EngineFixture.h"
#include "tween/ExtensionMethods.h"
#include "tween/TweenManager.h"

namespace DeziDUzadu {
namespace {

using engine::Scene;
using engine::Transform;
using engine::Vec3;
using namespace ExtensionMethods;

// The tolerance absorbs rounding in the world positions and Euler angles, which are worked out
// from other values. Tests that compare stored values use exact equality instead.
void expectNear(Vec3 actual, Vec3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-3) << what;
}

class ShortcutsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f.load([&](Scene& s) {
      auto& parent = s.createObject("Parent");
      // The moved and scaled parent sets world and local space apart: local (1, 0, 0) is world
      // (100 + 2 * 1, 0, 0) = (102, 0, 0). A shortcut that eased in the wrong space would miss its
      // expected values.
      parent.transform().setPosition({100, 0, 0});
      parent.transform().setLocalScale({2, 2, 2});
      moved = &s.createObject("Moved", &parent).transform();
      moved->setLocalPosition({1, 0, 0});
    });
    // The first step inside a call uses the current frame time, so a frame of 0.25 must have
    // passed before a test starts anything.
    f.frame(dt);
  }
  std::function<void()> countCompletion() {
    return [this] { ++completed; };
  }
  double dt = 0.25;
  testing_support::EngineFixture f;
  Transform* moved = nullptr;
  int completed = 0;
};

// One row of the parameterised test: `start` calls the shortcut, `read` fetches the property it
// should change, and `halfway` is the value expected after the first step, with the curve applied.
struct TransformCase {
  const char* name;
  std::function<engine::RoutineHandle(Transform&, Vec3 target, std::function<void()>)> start;
  std::function<Vec3(const Transform&)> read;
  Vec3 target;
  Vec3 halfway;
};

class TransformShortcutTest : public ShortcutsTest, public ::testing::WithParamInterface<TransformCase> {};

// Half a second at four frames a second: halfway inside the call, the target at the end of the
// frame, the callback at the end of the next one.
TEST_P(TransformShortcutTest, EasesItsPropertyFromTheCurrentValueToTheTarget) {
  const TransformCase& c = GetParam();
  engine::RoutineHandle h = c.start(*moved, c.target, countCompletion());
  EXPECT_TRUE(h.running());
  expectNear(c.read(*moved), c.halfway, "inside the call");
  f.frame(dt);
  expectNear(c.read(*moved), c.target, "after the length");
  EXPECT_EQ(completed, 0);
  f.frame(dt);
  EXPECT_EQ(completed, 1);
}

// The halfway values follow from one step of 0.25 in a length of 0.5. MoveTo goes from world x 102
// to 112, so 107. ScaleTo uses QuadraticIn, where half the time gives 0.5 * 0.5 = 0.25 of the way:
// 1 to 5 gives 2, and 1 to 9 gives 3. The names become part of the test names, so they must be
// unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Transforms, TransformShortcutTest,
    ::testing::Values(
        TransformCase{"MoveTo",
                      [](Transform& t, Vec3 target, std::function<void()> done) {
                        return MoveTo(t, target, 0.5f, EasingTypes::Linear, false, Tween::TweenRepeat::Once, done);
                      },
                      [](const Transform& t) { return t.position(); }, {112, 4, 0}, {107, 2, 0}},
        TransformCase{"LocalMoveTo",
                      [](Transform& t, Vec3 target, std::function<void()> done) {
                        return LocalMoveTo(t, target, 0.5f, EasingTypes::Linear, false, Tween::TweenRepeat::Once,
                                           done);
                      },
                      [](const Transform& t) { return t.localPosition(); }, {3, 4, 0}, {2, 2, 0}},
        TransformCase{"ScaleTo",
                      [](Transform& t, Vec3 target, std::function<void()> done) {
                        return ScaleTo(t, target, 0.5f, EasingTypes::QuadraticIn, false, Tween::TweenRepeat::Once,
                                       done);
                      },
                      [](const Transform& t) { return t.localScale(); }, {5, 1, 9}, {2, 1, 3}},
        TransformCase{"RotateTo",
                      [](Transform& t, Vec3 target, std::function<void()> done) {
                        return RotateTo(t, target, 0.5f, EasingTypes::Linear, false, Tween::TweenRepeat::Once, done);
                      },
                      [](const Transform& t) { return t.localEulerAngles(); }, {0, 0, 90}, {0, 0, 45}}),
    [](const ::testing::TestParamInfo<TransformCase>& info) { return std::string(info.param.name); });

// The angles are eased as plain numbers: (350 + 10) / 2 = 180. The short way through 360 would
// have read 0 at this point.
TEST_F(ShortcutsTest, RotateToEasesTheReportedAnglesWithoutTakingTheShortWay) {
  moved->setLocalEulerAngles({0, 0, 350});
  RotateTo(*moved, {0, 0, 10}, 0.5f, EasingTypes::Linear);
  expectNear(moved->localEulerAngles(), {0, 0, 180}, "halfway from 350 back down to 10");
}

// Equal ends must not shorten the tween, since callers may time other work by the callback. The
// steps reach 0.25 in the call and 1.0 after three frames, and the fourth frame completes.
TEST_F(ShortcutsTest, ScalingToTheCurrentScaleStillTakesTheWholeLength) {
  moved->setLocalScale({3, 3, 3});
  ScaleTo(*moved, {3, 3, 3}, 1, EasingTypes::ElasticOut, false, Tween::TweenRepeat::Once, countCompletion());
  f.frames(3, dt);
  EXPECT_EQ(moved->localScale(), Vec3(3, 3, 3));
  EXPECT_EQ(completed, 0);
  f.frame(dt);
  EXPECT_EQ(completed, 1);
}

// The first step covers 0.25 of 2 seconds, so x is 10 * 0.125 = 1.25, counted from the given start
// and not from 100. Seven more frames make eight steps, the whole length.
TEST_F(ShortcutsTest, WarpAndMoveToStartsFromTheGivenPointWhereverTheObjectStands) {
  moved->setPosition({100, 0, 0});
  WarpAndMoveTo(*moved, {0, 0, 0}, {10, 0, 0}, 2, EasingTypes::Linear);
  expectNear(moved->position(), {1.25f, 0, 0}, "next to the start inside the call");
  f.frames(7, dt);
  expectNear(moved->position(), {10, 0, 0}, "at the target");
}

// The object stays at its old local position and does not jump to the target, though the callback
// reports completion.
TEST_F(ShortcutsTest, AShortcutOfNoLengthWritesNothingAndCompletesInsideTheCall) {
  LocalMoveTo(*moved, {50, 50, 0}, 0, EasingTypes::Linear, false, Tween::TweenRepeat::Once, countCompletion());
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(moved->localPosition(), Vec3(1, 0, 0));
}

// The cast gives a value with no curve behind it. The exception must come before a routine is
// registered or the position is written.
TEST_F(ShortcutsTest, AnEasingOutsideTheCurvesFailsBeforeAnythingStarts) {
  EXPECT_THROW(MoveTo(*moved, {}, 1, static_cast<EasingTypes>(31)), std::out_of_range);
  EXPECT_EQ(moved->localPosition(), Vec3(1, 0, 0));
  EXPECT_EQ(f.engine().routines().runningCount(), 0u);
}

// The tween loops, so it has no end of its own to reach: the destroyed target has to end it, with
// one log line in three frames and no completion.
TEST_F(ShortcutsTest, ATargetDestroyedWhileItsTweenRunsEndsTheTweenWithOneLogLine) {
  ScaleTo(*moved, {4, 4, 4}, 1, EasingTypes::Linear, false, Tween::TweenRepeat::Loop, countCompletion());
  f.scene().destroy(moved->object());
  f.frames(3, dt);
  EXPECT_EQ(f.log().count("A tween's target was destroyed while it ran"), 1u);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(f.engine().routines().runningCount(), 0u);
}

TEST_F(ShortcutsTest, FadeToReachesExactlyTheTargetAndCompletesOneFrameLater) {
  auto& group = f.scene().createObject("Panel").addComponent<engine::ui::CanvasGroup>();
  // The frame time must be changed by a whole frame before the start. With the fixture's 0.25
  // still on the clock, the first step would cover the entire length and alpha would be 0 inside
  // the call.
  dt = 1.0 / 60.0;
  f.frame(dt);
  std::uint64_t completedIn = 0;
  FadeTo(group, 0, 0.25f, EasingTypes::Linear, false, Tween::TweenRepeat::Once,
         [&] { completedIn = engine::Time::frameCount(); });
  EXPECT_LT(group.alpha(), 1.0f);
  std::uint64_t zeroIn = 0;
  for (int i = 0; i < 30; ++i) {
    f.frame(dt);
    // Zero stands for "not seen yet", so only the first frame with alpha 0 is kept. The range
    // check on the next line also catches a fade that overshoots or springs back.
    if (!zeroIn && group.alpha() == 0) zeroIn = engine::Time::frameCount();
    EXPECT_TRUE(group.alpha() < 1 && group.alpha() >= 0);
  }
  ASSERT_NE(zeroIn, 0u);
  EXPECT_EQ(completedIn, zeroIn + 1);
}

// QuadraticOut at half the time gives 1 - 0.5 * 0.5 = 0.75, which a float holds exactly.
TEST_F(ShortcutsTest, EaseFillEasesTheFillAmount) {
  auto& image = f.scene().createObject("Bar").addComponent<engine::ui::Image>();
  image.setFillAmount(0);
  EaseFill(image, 1, 0.5f, EasingTypes::QuadraticOut);
  EXPECT_EQ(image.fillAmount(), 0.75f);
  f.frame(dt);
  EXPECT_EQ(image.fillAmount(), 1.0f);
}

TEST_F(ShortcutsTest, EaseLayoutMinValuesEasesTheMinimumWidthAndHeight) {
  auto& layout = f.scene().createObject("Cell").addComponent<engine::ui::LayoutElement>();
  layout.setMinWidth(100);
  layout.setMinHeight(0);
  EaseLayoutMinValues(layout, {200, 50}, 0.5f, EasingTypes::Linear);
  EXPECT_EQ(layout.minWidth(), 150);
  EXPECT_EQ(layout.minHeight(), 25);
  f.frame(dt);
  EXPECT_EQ(layout.minWidth(), 200);
  EXPECT_EQ(layout.minHeight(), 50);
}

// The content is larger than the view by 200 and 400, so both axes have room to scroll. The axes
// run in opposite directions, so mixing them up would show in the end values.
TEST_F(ShortcutsTest, JumpEasesTheNormalisedScrollPosition) {
  engine::ui::ScrollRect* scroll = nullptr;
  {
    auto& view = f.scene().createObject("View");
    view.makeRect().setSizeDelta({100, 100});
    auto& content = f.scene().createObject("Content", &view).makeRect();
    content.setSizeDelta({300, 500});
    scroll = &view.addComponent<engine::ui::ScrollRect>();
    scroll->setContent(&content);
  }
  scroll->setNormalizedPosition({1, 0});
  jump(*scroll, {0, 1}, 0.5f, EasingTypes::Linear);
  EXPECT_NEAR(scroll->normalizedPosition().x, 0.5f, 1e-4);
  EXPECT_NEAR(scroll->normalizedPosition().y, 0.5f, 1e-4);
  f.frame(dt);
  EXPECT_NEAR(scroll->normalizedPosition().x, 0, 1e-4);
  EXPECT_NEAR(scroll->normalizedPosition().y, 1, 1e-4);
}

struct SliceCase {
  int start, end;
  std::vector<int> expected;
};

// With five elements, an end of -1 means index 4, so (1, -1) copies indices 1 to 3, and -5 means
// index 0, which leaves (0, -5) empty. An end equal to the size is allowed.
TEST(Slice, CopiesFromStartUpToEndWithANegativeEndCountingFromTheBack) {
  const std::vector<int> source{0, 1, 2, 3, 4};
  for (const SliceCase& c : {SliceCase{1, -1, {1, 2, 3}}, SliceCase{0, 5, {0, 1, 2, 3, 4}}, SliceCase{2, 2, {}},
                             SliceCase{0, -5, {}}, SliceCase{3, -1, {3}}})
    EXPECT_EQ(Slice(source, c.start, c.end), c.expected) << c.start << ", " << c.end;
  const std::vector<std::string> words{"a", "b", "c"};
  EXPECT_EQ(Slice(words, 1, 3), (std::vector<std::string>{"b", "c"}));
}

// The checks apply to the end after it is resolved: with five elements (1, -5) ends at 0, before
// its start, and (0, -6) ends at -1.
TEST(Slice, IndicesOutsideTheArrayOrAnEndBeforeTheStartAreRefused) {
  const std::vector<int> source{0, 1, 2, 3, 4};
  for (auto [start, end] : {std::pair{-1, 2}, std::pair{0, 6}, std::pair{3, 2}, std::pair{1, -5}, std::pair{0, -6}})
    EXPECT_THROW(Slice(source, start, end), std::out_of_range) << start << ", " << end;
}

}  // namespace
}  // namespace DeziDUzadu
