/*
 * Checks two helpers around the animator: a state behaviour that switches an object's active flag
 * when its state is entered and left, and a component that sets, clears and toggles animator bools
 * by name. The deactivator tests build a small controller from JSON text, flip its bool, step the
 * animator and then read the flags. The bool tests call the component directly and read the values
 * back from the animator.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "tests/ui/foundation/UiSceneFixture.h"
#include "ui/foundation/SetAnimatorBool.h"
#include "ui/foundation/StateObjectDeactivator.h"

namespace DeziDUzadu {
namespace {

using engine::Animator;
using engine::SceneObject;

// "Shown" and "Hidden", switched at once by the bool "hidden"; the deactivator sits on "Hidden".
std::shared_ptr<const engine::AnimatorController> hidingController(bool activateOnEnter, bool parent) {
  // The first conditional is wrapped in std::string because two character pointers cannot be
  // added; the second needs only its parentheses, as + binds tighter than the conditional
  // operator.
  const std::string document = R"({"parameters": [{"name": "hidden", "type": "bool"}], "states": [
      {"name": "Shown", "transitions": [{"to": "Hidden", "conditions": [{"parameter": "hidden", "mode": "true"}]}]},
      {"name": "Hidden",
       "behaviours": [{"type": "StateObjectDeactivator", "ActivateOnEnter": )" +
                               std::string(activateOnEnter ? "true" : "false") + R"(, "parent": )" +
                               (parent ? "true" : "false") + R"(}],
       "transitions": [{"to": "Shown", "conditions": [{"parameter": "hidden", "mode": "false"}]}]}]})";
  auto controller = engine::readAnimatorController(document, "hiding.json");
  // Text that cannot be read is recorded as a failure with its reason, and the caller then gets a
  // null controller.
  EXPECT_TRUE(controller) << controller.fault().message();
  return controller ? *controller : nullptr;
}

class AnimatorHelpersTest : public UiSceneFixture {
 protected:
  void SetUp() override {
    load([](engine::Scene&) {});
    frames(1);
  }
};

struct DeactivatorCase {
  bool ActivateOnEnter;
  bool parent;
};

TEST_F(AnimatorHelpersTest, TheDeactivatorSwitchesItsTargetOnEnteringAndTheOtherWayOnLeaving) {
  for (DeactivatorCase c : {DeactivatorCase{false, true}, DeactivatorCase{true, true}, DeactivatorCase{false, false},
                            DeactivatorCase{true, false}}) {
    SCOPED_TRACE(std::string("ActivateOnEnter ") + (c.ActivateOnEnter ? "true" : "false") + ", parent " +
                 (c.parent ? "true" : "false"));
    // Every case gets a fresh pair, because the two with ActivateOnEnter true end with their
    // target switched off.
    SceneObject& holder = panel("Holder");
    SceneObject& animated = panel("Animated", &holder);
    Animator& animator = animated.addComponent<Animator>();
    animator.setController(hidingController(c.ActivateOnEnter, c.parent));
    SceneObject& target = c.parent ? holder : animated;
    // By hand: an animator stands still while its object is hidden.
    animator.update(0);
    animator.setBool("hidden", true);
    animator.update(dt);
    // With ActivateOnEnter true the target was active already, so only the check after leaving
    // sees a change.
    EXPECT_EQ(target.activeSelf(), c.ActivateOnEnter) << "while the state runs";
    animator.setBool("hidden", false);
    animator.update(dt);
    EXPECT_EQ(target.activeSelf(), !c.ActivateOnEnter) << "once it is left";
    // activeSelf reads an object's own flag: Animated still counts as active under a Holder that
    // was switched off.
    EXPECT_TRUE((c.parent ? animated : holder).activeSelf()) << "the other object is left alone";
  }
}

TEST_F(AnimatorHelpersTest, TheDeactivatorOnTheParentOfAnObjectWithoutOneActsOnNothing) {
  // No parent is given here, so the behaviour's parent setting leads to no object and Root has to
  // stay active in Hidden.
  SceneObject& root = f.scene().createObject("Root");
  Animator& animator = root.addComponent<Animator>();
  animator.setController(hidingController(false, true));
  frames(1);
  animator.setBool("hidden", true);
  frames(2);
  EXPECT_TRUE(animator.getCurrentAnimatorStateInfo().isName("Hidden"));
  EXPECT_TRUE(root.activeSelf());
}

TEST_F(AnimatorHelpersTest, SetAnimatorBoolSetsClearsAndTogglesBoolsByName) {
  SceneObject& panelObject = panel("Panel");
  Animator& animator = panelObject.addComponent<Animator>();
  animator.setController(*engine::loadAnimatorController("animations/Show.json"));
  SetAnimatorBool& setter = panelObject.addComponent<SetAnimatorBool>();
  frames(1);
  setter.setBoolTrue("show");
  EXPECT_TRUE(animator.getBool("show"));
  setter.setBoolFalse("show");
  EXPECT_FALSE(animator.getBool("show"));
  setter.toggleBool("show");
  EXPECT_TRUE(animator.getBool("show"));
  // Starting from true, the two calls go to false and back to true.
  setter.toggleBool("show");
  setter.toggleBool("show");
  EXPECT_TRUE(animator.getBool("show")) << "twice leaves it as it was";
}

TEST_F(AnimatorHelpersTest, SetAnimatorBoolWithoutAnAnimatorSaysSo) {
  SetAnimatorBool& setter = panel("Lonely").addComponent<SetAnimatorBool>();
  frames(1);
  setter.toggleBool("show");
  EXPECT_TRUE(f.log().contains("SetAnimatorBool on 'Lonely' has no animator on its object"));
}

}  // namespace
}  // namespace DeziDUzadu
