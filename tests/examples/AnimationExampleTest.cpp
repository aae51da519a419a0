/*
 * Drives AnimationExample through a small scene written as text: a masked window with a card
 * inside, each with its own animator, and a label for the current trigger. The controllers are
 * built so that a fired trigger leads to the state of the same name, which lets the tests read
 * from an animator's state which trigger reached it. One test walks through both trigger lists and
 * round to the start, the other covers empty lists.
 */
#include "examples/AnimationExample.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "tests/examples/ExampleHarness.h"

namespace examples_test {
namespace {

using DeziDUzadu::AnimationExample;

// One state per trigger, entered from any state when its trigger fires.
std::string controller(const std::string& triggers, const std::string& states, const std::string& anyState) {
  // The arguments are JSON objects separated by commas, without the surrounding brackets. Idle is
  // put in front of the given states, so states must not be empty or a comma would be left
  // hanging.
  return R"({"parameters": [)" + triggers + R"(], "states": [{"name": "Idle"}, )" + states + R"(], "anyState": [)" +
         anyState + "]}";
}

// Both arguments are whole JSON arrays, such as ["R1", "R2"] or []. The label starts as "none", so
// a test can tell that no trigger was shown.
std::string stage(const std::string& rectTriggers, const std::string& maskTriggers) {
  // Any-state transitions let R2 follow R1, and R1 follow R2, without a way back through Idle.
  const std::string rectController = controller(
      R"({"name": "R1", "type": "trigger"}, {"name": "R2", "type": "trigger"})", R"({"name": "R1"}, {"name": "R2"})",
      R"({"to": "R1", "conditions": [{"parameter": "R1"}]}, {"to": "R2", "conditions": [{"parameter": "R2"}]})");
  const std::string maskController = controller(R"({"name": "M1", "type": "trigger"})", R"({"name": "M1"})",
                                                R"({"to": "M1", "conditions": [{"parameter": "M1"}]})");
  return R"({"objects": [{"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
    {"name": "Window", "rect": {}, "components": [{"type": "Image"}, {"type": "Mask"},
      {"type": "Animator", "controller": )" + maskController + R"(}],
     "children": [{"name": "Card", "rect": {}, "components": [{"type": "Image"},
       {"type": "Animator", "controller": )" + rectController + R"(}]}]},
    {"name": "Label", "rect": {}, "components": [{"type": "Text", "text": "none"}]},
    {"name": "Example", "components": [{"type": "AnimationExample",
      "rectAnimator": "/Canvas/Window/Card:Animator", "maskAnimator": "/Canvas/Window:Animator",
      "maskImage": "/Canvas/Window:Image", "mask": "/Canvas/Window:Mask", "currentAnimationText": "/Canvas/Label:Text",
      "rectTriggerAliases": )" + rectTriggers + R"(, "maskTriggerAliases": )" + maskTriggers + "}]}]}]}";
}

// The animator is asked about each known name in turn, and "?" stands for a state outside the
// list. A state added to the stage must be added here too.
std::string playing(const Animator& animator) {
  for (const char* state : {"Idle", "R1", "R2", "M1"})
    if (animator.getCurrentAnimatorStateInfo().isName(state)) return state;
  return "?";
}

TEST(AnimationExample, StepsThroughTheRectangleTriggersThenTheMaskTriggersThenStartsOver) {
  Harness h;
  buildFromText(h, stage(R"(["R1", "R2"])", R"(["M1"])"));
  h.step();
  auto& example = component<AnimationExample>(h, "Canvas/Example");
  auto& mask = component<ui::Mask>(h, "Canvas/Window");
  auto& maskImage = component<ui::Image>(h, "Canvas/Window");
  auto& rectAnimator = component<Animator>(h, "Canvas/Window/Card");
  auto& maskAnimator = component<Animator>(h, "Canvas/Window");
  struct Press {
    const char* shown;
    bool masking;
    const char* rectState;
    const char* maskState;
  };
  // The third press passes from the rectangle list to the mask list and switches masking on. The
  // fourth wraps round to R1 and switches it off, while the mask animator stays in M1 because
  // nothing leads it back to Idle.
  const Press presses[] = {
      {"R1", false, "R1", "Idle"}, {"R2", false, "R2", "Idle"}, {"M1", true, "R2", "M1"}, {"R1", false, "R1", "M1"}};
  for (const Press& p : presses) {
    example.showNextAnimation();
    // The animators need a frame to act on the trigger before their states are read.
    h.step();
    EXPECT_EQ(textOf(h, "Canvas/Label"), p.shown);
    EXPECT_EQ(mask.enabled(), p.masking) << p.shown;
    EXPECT_EQ(maskImage.enabled(), p.masking) << p.shown;
    EXPECT_EQ(playing(rectAnimator), p.rectState) << p.shown;
    EXPECT_EQ(playing(maskAnimator), p.maskState) << p.shown;
  }
  EXPECT_TRUE(h.logLines().empty());
}

TEST(AnimationExample, MaskTriggersAloneRepeatAndNoTriggersDoNothing) {
  Harness onlyMask;
  buildFromText(onlyMask, stage("[]", R"(["M1"])"));
  auto& masked = component<AnimationExample>(onlyMask, "Canvas/Example");
  // With no rectangle triggers, each press must come back to the single mask trigger. No frame is
  // stepped, so the label has to change within the call itself.
  for (int press = 0; press < 3; ++press) {
    masked.showNextAnimation();
    EXPECT_EQ(textOf(onlyMask, "Canvas/Label"), "M1");
  }

  Harness none;
  buildFromText(none, stage("[]", "[]"));
  // With both lists empty the press must leave the label at its starting text and the mask
  // enabled, whereas a rectangle trigger would have switched the mask off.
  component<AnimationExample>(none, "Canvas/Example").showNextAnimation();
  EXPECT_EQ(textOf(none, "Canvas/Label"), "none");
  EXPECT_TRUE(component<ui::Mask>(none, "Canvas/Window").enabled());
}

}  // namespace
}  // namespace examples_test
