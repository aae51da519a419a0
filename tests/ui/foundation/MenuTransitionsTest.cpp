/*
 * Checks the transitions that a menu can carry: a canvas group's fade and input flags, a move,
 * scale or rotation towards a reference object, and a timed animator bool. Most tests put a
 * transition on the shared menu object, start it with a callback that counts completions, let time
 * pass, and compare the count and the object's state. Two tests go through UIMenu instead, to see
 * which transition reports completion and in what order the events come.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/ui/foundation/UiSceneFixture.h"
#include "ui/foundation/AnimatorTransition.h"
#include "ui/foundation/CanvasGroupTransition.h"
#include "ui/foundation/TransformTransition.h"
#include "ui/foundation/UIMenu.h"

namespace DeziDUzadu {
namespace {

using engine::SceneObject;
using engine::Time;
using engine::Vec3;
using engine::ui::CanvasGroup;

// Compares each axis with a tolerance, since values that went through tweens and parent transforms
// carry rounding errors.
void expectNear(Vec3 actual, Vec3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-3) << what;
}

class MenuTransitionsTest : public UiSceneFixture {
 protected:
  void SetUp() override {
    load([](engine::Scene&) {});
    frames(1);  // so that tweens started now step by a frame's time at once
    menuObject = &panel("Menu");
  }
  // Adds the group before the transition that drives it, and hands the group back through the
  // reference parameter. Both go onto whatever menuObject points to at that moment, and alpha
  // starts at 0 so that an opening has the full way to go.
  CanvasGroupTransition& fading(float seconds, CanvasGroup*& group) {
    group = &menuObject->addComponent<CanvasGroup>();
    group->setAlpha(0);
    auto& t = menuObject->addComponent<CanvasGroupTransition>();
    t.animationLength = seconds;
    return t;
  }
  // A reference object whose world position, local scale and local Euler angles differ.
  engine::Transform& goal(const std::string& name, Vec3 position, Vec3 scale, Vec3 euler) {
    SceneObject& holder = f.scene().createObject(name + " Holder");
    // The offset makes local and world position differ: a goal at world (300, 400, 0) has the
    // local position (290, 380, 0), so a transition that copied the local one would miss the
    // expected place.
    holder.transform().setPosition({10, 20, 0});
    engine::Transform& t = f.scene().createObject(name, &holder).transform();
    t.setPosition(position);
    t.setLocalScale(scale);
    t.setLocalEulerAngles(euler);
    return t;
  }
  std::function<void()> countFinished() {
    return [this] { ++finished; };
  }

  // The object that receives the transitions; a test may point it at another panel to build a
  // second set.
  SceneObject* menuObject = nullptr;
  // Completions counted over the whole test, by every callback that countFinished has handed out.
  int finished = 0;
};

TEST_F(MenuTransitionsTest, AMenuOfAHalfSecondFadeAndAOneSecondMoveCompletesWithTheMove) {
  CanvasGroup* group = nullptr;
  fading(0.5f, group);
  // The length stays at its default, and the frame counts below hold it to one second.
  auto& move = menuObject->addComponent<TransformTransition>();
  move.openTarget = &goal("Shown", {540, 960, 0}, {1, 1, 1}, {});
  UIMenu& menu = menuObject->addComponent<UIMenu>();
  // The menu waits for its longest transition, here the move, and not for the half second fade.
  ASSERT_EQ(menu.AnimatableToCall(), &move);

  menu.open(countFinished());
  seconds(0.5);
  EXPECT_FLOAT_EQ(group->alpha(), 1);
  EXPECT_EQ(finished, 0);
  // The completion has to fall on one exact frame: it is still missing after 31 more frames and
  // there after the 32nd.
  frames(31);
  EXPECT_EQ(finished, 0);
  frames(1);
  EXPECT_EQ(finished, 1) << "one second after the call";
  expectNear(menuObject->transform().position(), {540, 960, 0}, "at the open target");
}

TEST_F(MenuTransitionsTest, ACanvasGroupTakesInputFromTheStartOfItsOpeningAndLosesItAtTheStartOfItsClosing) {
  CanvasGroup* group = nullptr;
  CanvasGroupTransition& t = fading(0.5f, group);
  // Both flags start switched off, so the checks after the call prove that opening has turned them
  // on.
  group->setInteractable(false);
  group->setBlocksRaycasts(false);
  t.openAnimation(countFinished());
  EXPECT_TRUE(group->interactable());
  EXPECT_TRUE(group->blocksRaycasts());
  // Not exactly 0, because the new tween has already taken its first step inside the call.
  EXPECT_LT(group->alpha(), 0.1f);
  seconds(0.5);
  EXPECT_EQ(finished, 1);

  t.closeAnimation(countFinished());
  EXPECT_FALSE(group->interactable());
  EXPECT_FALSE(group->blocksRaycasts());
  EXPECT_GT(group->alpha(), 0.9f);
  seconds(0.5);
  EXPECT_EQ(finished, 2);
  EXPECT_FLOAT_EQ(group->alpha(), 0);
}

// With no time passing, everything nests inside openNext: the close of From completes and opens
// To, To completes and raises its own event, and only then does control come back to raise the
// closing event of From.
TEST_F(MenuTransitionsTest, SwitchingInputOnlyCompletesInsideTheCallSoOpenNextRaisesBothEventsAtOnce) {
  std::vector<std::string> events;
  auto makeMenu = [&](const std::string& name) -> UIMenu& {
    SceneObject& o = panel(name);
    // A value halfway between the ends of a fade would show a change in either direction.
    o.addComponent<CanvasGroup>().setAlpha(0.5f);
    o.addComponent<CanvasGroupTransition>().onlyInteractableAndRayCast = true;
    UIMenu& m = o.addComponent<UIMenu>();
    // The name is captured by value because the parameter is gone once makeMenu has returned,
    // while the listener lives on.
    m.OnOpen.addListener([&events, name] { events.push_back(name + " opened"); });
    m.OnClose.addListener([&events, name] { events.push_back(name + " closed"); });
    return m;
  };
  UIMenu& from = makeMenu("From");
  UIMenu& to = makeMenu("To");
  from.openNext(&to);
  EXPECT_EQ(events, (std::vector<std::string>{"To opened", "From closed"}));
  EXPECT_FALSE(from.getComponent<CanvasGroup>()->interactable());
  EXPECT_TRUE(to.getComponent<CanvasGroup>()->blocksRaycasts());
  EXPECT_FLOAT_EQ(to.getComponent<CanvasGroup>()->alpha(), 0.5f) << "no fade";
}

TEST_F(MenuTransitionsTest, AnUnscaledFadeRunsWhileTheGameIsPausedAndAScaledOneWaits) {
  CanvasGroup* scaledGroup = nullptr;
  CanvasGroupTransition& scaled = fading(0.25f, scaledGroup);
  // The helper adds to menuObject, so it is pointed at a second panel; the first fade keeps its
  // own object and group.
  menuObject = &panel("Other");
  CanvasGroup* unscaledGroup = nullptr;
  CanvasGroupTransition& unscaled = fading(0.25f, unscaledGroup);
  unscaled.unscaled = true;
  Time::setTimeScale(0);
  // A frame passes at scale zero before the fades start, since a new tween steps by a frame's time
  // at once and the scaled one has to stay at alpha 0.
  frames(1);
  scaled.openAnimation(countFinished());
  unscaled.openAnimation(countFinished());
  seconds(0.25);
  EXPECT_EQ(finished, 1);
  EXPECT_FLOAT_EQ(unscaledGroup->alpha(), 1);
  EXPECT_FLOAT_EQ(scaledGroup->alpha(), 0);
}

struct PropertyCase {
  TransformProperty property;
  // Reads back the property under test: position in world space, scale and rotation in local
  // space.
  std::function<Vec3(const engine::Transform&)> read;
  Vec3 open, close;
};

TEST_F(MenuTransitionsTest, ATransformTransitionTakesThePlacementOfItsTargets) {
  const std::vector<PropertyCase> cases = {
      {TransformProperty::Position, [](const engine::Transform& t) { return t.position(); }, {300, 400, 0}, {-500, 400, 0}},
      {TransformProperty::Scale, [](const engine::Transform& t) { return t.localScale(); }, {2, 2, 1}, {0.5f, 0.5f, 1}},
      {TransformProperty::Rotation, [](const engine::Transform& t) { return t.localEulerAngles(); }, {0, 0, 90}, {0, 0, 45}},
  };
  for (const PropertyCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.property));
    // Each case adds one more transition to the same object; those of earlier cases stay there but
    // are not called again.
    auto& t = menuObject->addComponent<TransformTransition>();
    t.propertyToAnimate = c.property;
    t.animationLength = 0.5f;
    t.easing = EasingTypes::QuadraticOut;
    // The case's vector serves as position, scale and angles alike, so the same call suits
    // whichever property is animated.
    t.openTarget = &goal("Open", c.open, c.open, c.open);
    t.closeTarget = &goal("Close", c.close, c.close, c.close);
    t.openAnimation(countFinished());
    seconds(0.5);
    expectNear(c.read(menuObject->transform()), c.open, "opened");
    t.closeAnimation(countFinished());
    seconds(0.5);
    expectNear(c.read(menuObject->transform()), c.close, "closed");
  }
  // Three cases with one opening and one closing each.
  EXPECT_EQ(finished, 6);
}

TEST_F(MenuTransitionsTest, AnUnknownTransformPropertyThrowsAndMovesNothing) {
  auto& t = menuObject->addComponent<TransformTransition>();
  // A value outside the three properties that the transition knows how to animate.
  t.propertyToAnimate = static_cast<TransformProperty>(3);
  t.openTarget = &goal("Open", {300, 400, 0}, {2, 2, 1}, {});
  Vec3 before = menuObject->transform().position();
  EXPECT_THROW(t.openAnimation(countFinished()), std::out_of_range);
  // Longer than the default length of one second, so a move or a callback started before the throw
  // would have shown by now.
  seconds(1.5);
  EXPECT_EQ(menuObject->transform().position(), before);
  EXPECT_EQ(finished, 0);
}

TEST_F(MenuTransitionsTest, AnAnimatorTransitionDrivesItsBoolAndCompletesOnTheGameClock) {
  menuObject->addComponent<CanvasGroup>();
  auto& animator = menuObject->addComponent<engine::Animator>();
  animator.setController(*engine::loadAnimatorController("animations/Menu.json"));
  auto& t = menuObject->addComponent<AnimatorTransition>();
  t.anim = &animator;
  t.animationLength = 0.5f;
  // The test never sets boolID: by default it already holds the hash of the bool that the menu
  // controller uses.
  EXPECT_EQ(t.boolID, engine::Animator::stringToHash("open"));
  frames(1);
  EXPECT_FLOAT_EQ(menuObject->getComponent<CanvasGroup>()->alpha(), 0) << "the menu controller starts closed";

  t.openAnimation(countFinished());
  EXPECT_TRUE(animator.getBool("open"));
  // The controller's animation is shorter than the transition's 0.5 seconds, which separates the
  // end of the picture from the reported completion.
  seconds(0.4);
  EXPECT_FLOAT_EQ(menuObject->getComponent<CanvasGroup>()->alpha(), 1) << "the animation is over";
  EXPECT_EQ(finished, 0) << "but completion is timed";
  seconds(0.1);
  EXPECT_EQ(finished, 1);

  t.closeAnimation(countFinished());
  EXPECT_FALSE(animator.getBool("open"));
  // At half speed the first 0.5 seconds count as 0.25 of game time; the second 0.5 bring it to the
  // 0.5 that the transition needs.
  Time::setTimeScale(0.5f);
  seconds(0.5);
  EXPECT_EQ(finished, 1) << "half a second of game time takes a second";
  seconds(0.5);
  EXPECT_EQ(finished, 2);
  EXPECT_FLOAT_EQ(menuObject->getComponent<CanvasGroup>()->alpha(), 0);
}

// A missing partner must not leave a menu waiting forever, so the callback still comes. The
// animator transition keeps to its length, while the other two complete inside the call, as no
// time passes before their counts are checked.
TEST_F(MenuTransitionsTest, TransitionsMissingWhatTheyDriveSaySoAndStillComplete) {
  auto& animated = menuObject->addComponent<AnimatorTransition>();
  animated.animationLength = 0.25f;
  animated.openAnimation(countFinished());
  EXPECT_TRUE(f.log().contains("AnimatorTransition on 'Menu' has no animator to drive"));
  seconds(0.25);
  EXPECT_EQ(finished, 1);

  menuObject->addComponent<CanvasGroupTransition>().openAnimation(countFinished());
  EXPECT_TRUE(f.log().contains("CanvasGroupTransition on 'Menu' finds no CanvasGroup on its object"));
  EXPECT_EQ(finished, 2);

  menuObject->addComponent<TransformTransition>().closeAnimation(countFinished());
  EXPECT_TRUE(f.log().contains("TransformTransition on 'Menu' has no closeTarget"));
  EXPECT_EQ(finished, 3);
}

}  // namespace
}  // namespace DeziDUzadu
