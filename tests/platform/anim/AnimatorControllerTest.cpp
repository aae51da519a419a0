/*
 * Checks how animator controllers are read from JSON, loaded from assets and given to animators in
 * scenes. Text goes through readAnimatorController, which yields either a controller or a fault
 * that names the document, the place and the problem. loadAnimatorController adds the file lookup
 * and sharing, and scenes accept an asset path or an inline document. The tests that play a
 * controller set its parameters first and then run frames, since the animated values are checked
 * after those frames.
 */
#include "platform/anim/AnimatorController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/scene/SceneLoader.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/platform/anim/AnimatorFixture.h"
#include "tests/support/SceneTextFixture.h"

using namespace engine;

namespace {

using Controllers = AnimatorFixture;

TEST(ControllerDocuments, AFaultyControllerIsRefusedWithWhereAndWhat) {
  // Wraps one transition in a document that is valid otherwise, with a bool parameter p and a
  // state A. A fault therefore has to come from the transition, under /states/0/transitions/0.
  auto withTransition = [](const std::string& transition) {
    return R"({"parameters": [{"name": "p", "type": "bool"}], "states": [{"name": "A", "transitions": [)" + transition +
           "]}]}";
  };
  // Does the same for a single curve in the clip of state A.
  auto withCurve = [](const std::string& curve) {
    return R"({"states": [{"name": "A", "clip": {"curves": [)" + curve + "]}}]}";
  };
  struct Case {
    std::string document;
    std::string fault;
  };
  // Each document breaks one rule, so other parts have to be valid: the negative duration comes
  // with an exit time, or the transition could be refused for having neither that nor conditions.
  // A parameter without a type is a bool, which is why a default of 1 is refused. A name may not
  // repeat even when the types differ, and out-of-order keys are reported at the later key.
  const Case cases[] = {
      {"[]", "/: expected an object (AnimatorController), got an array"},
      {R"({"states": []})", "/states: a controller needs at least one state"},
      {R"({"states": [{"name": "A"}, {"name": "A"}]})", "/states/1: a second state named 'A'"},
      {R"({"states": [{"speed": 2}]})", "/states/0: a state needs a \"name\""},
      {R"({"states": [{"name": "A", "colour": 1}]})", "/states/0/colour: unknown field 'colour' of AnimatorState"},
      {R"({"entry": "B", "states": [{"name": "A"}]})", "/entry: no state named 'B'"},
      {R"({"parameters": [{"name": "p", "type": "boolean"}], "states": [{"name": "A"}]})",
       "/parameters/0/type: \"boolean\" is not a value of a parameter type"},
      {R"({"parameters": [{"name": "p", "default": 1}], "states": [{"name": "A"}]})",
       "/parameters/0/default: expected true or false, got 1"},
      {R"({"parameters": [{"name": "p"}, {"name": "p", "type": "int"}], "states": [{"name": "A"}]})",
       "/parameters/1: a second parameter named 'p'"},
      {withTransition(R"({"to": "B", "exitTime": 1})"), "/states/0/transitions/0/to: no state named 'B'"},
      {withTransition(R"({"to": "A"})"), "/states/0/transitions/0: a transition needs conditions or an exit time"},
      {withTransition(R"({"to": "A", "duration": -1, "exitTime": 1})"),
       "/states/0/transitions/0/duration: a duration cannot be negative"},
      {withTransition(R"({"to": "A", "conditions": [{"parameter": "q"}]})"),
       "/states/0/transitions/0/conditions/0/parameter: no parameter named 'q'"},
      {withTransition(R"({"to": "A", "conditions": [{"parameter": "p", "mode": "greater"}]})"),
       "/states/0/transitions/0/conditions/0/mode: this mode cannot test the parameter 'p'"},
      {withTransition(R"({"to": "A", "conditions": [{"parameter": "p", "mode": "sometimes"}]})"),
       "/states/0/transitions/0/conditions/0/mode: \"sometimes\" is not a value of a condition mode"},
      {withCurve(R"({"property": "colour", "keys": [[0, 1]]})"),
       "/states/0/clip/curves/0/property: no property named 'colour' can be animated"},
      {withCurve(R"({"property": "alpha"})"), "/states/0/clip/curves/0: a curve needs \"keys\""},
      {withCurve(R"({"property": "alpha", "keys": [[0, 1], [2, 0, 1]]})"),
       "/states/0/clip/curves/0/keys/1: expected a key [time, value] or [time, value, inTangent, outTangent], got an array"},
      {withCurve(R"({"property": "alpha", "keys": [[1, 1], [0.5, 0]]})"),
       "/states/0/clip/curves/0/keys/1: keys must be in time order"},
      {R"({"states": [{"name": "A", "clip": {"length": -2}}]})", "/states/0/clip/length: a clip length cannot be negative"},
      {R"({"states": [{"name": "A", "behaviours": [{"type": "Nope"}]}]})",
       "/states/0/behaviours/0/type: unknown state behaviour type 'Nope'"},
      {R"({"states": [{"name": "A"}], "anyState": [{"to": "X", "exitTime": 0}]})", "/anyState/0/to: no state named 'X'"},
  };
  for (const Case& c : cases) {
    auto read = readAnimatorController(c.document, "bad.json");
    ASSERT_FALSE(read) << c.document;
    EXPECT_EQ(read.fault().message(), "bad.json: " + c.fault);
  }
  // Only the start of the message is compared, because the rest is the JSON parser's own wording.
  const std::string syntax = readAnimatorController("{", "bad.json").fault().message();
  EXPECT_EQ(syntax.rfind("bad.json: parse error at line 1, column 2", 0), 0u) << syntax;
}

TEST(ControllerDocuments, LengthsNamesAndTheEntryAreFilledIn) {
  auto read = readAnimatorController(R"({"states": [
      {"name": "A", "clip": {"curves": [{"property": "alpha", "keys": [[0, 0], [0.4, 1]]}]}},
      {"name": "B"}]})", "ok.json");
  ASSERT_TRUE(read) << read.fault().message();
  const AnimatorController& c = **read;
  // With no "entry" the first state is used. A clip without a length takes the time of its last
  // key, here 0.4 s, and a state without a clip gets a length of 1.
  EXPECT_EQ(c.entryState, 0);
  EXPECT_FLOAT_EQ(c.states[0].clip.length, 0.4f);
  EXPECT_FLOAT_EQ(c.states[1].clip.length, 1);
  EXPECT_EQ(c.findState(nameHash("B")), 1);
}

TEST_F(Controllers, TheSharedControllersLoadFromAssetsAndPlay) {
  auto show = loadAnimatorController("animations/Show.json");
  ASSERT_TRUE(show) << show.fault().message();
  // Comparing the pointers shows that both calls share one controller, not just equal contents.
  EXPECT_EQ(*loadAnimatorController("animations/Show.json"), *show);  // read once
  SceneObject& toast = f.scene().createObject("Toast");
  auto& group = toast.addComponent<ui::CanvasGroup>();
  Animator& a = toast.addComponent<Animator>();
  a.setController(*show);
  // The first frame applies the hidden pose, alpha 0 and scale 0.8. After the parameter is set,
  // three frames of 0.125 s, 0.375 s in all, are enough to reach the shown pose.
  f.frame(0.125);
  EXPECT_FLOAT_EQ(group.alpha(), 0);
  EXPECT_FLOAT_EQ(toast.transform().localScale().x, 0.8f);
  a.setBool("show", true);
  f.frames(3, 0.125);
  EXPECT_FLOAT_EQ(group.alpha(), 1);
  EXPECT_FLOAT_EQ(toast.transform().localScale().y, 1);

  // The helper needs some controller to create the animator, so it gets a minimal one that
  // setController replaces on the next line. The parameter "highlight" exists only in the new one.
  Animator& dot = animator("{\"states\": [{\"name\": \"A\"}]}", "Dot");
  dot.setController(*loadAnimatorController("animations/Highlight.json"));
  dot.setBool("highlight", true);
  f.frames(3, 0.125);
  EXPECT_FLOAT_EQ(dot.transform().localScale().x, 1.2f);
}

TEST_F(Controllers, AControllerFileWithAFaultIsRefusedWithItsMessage) {
  auto file = std::filesystem::temp_directory_path() / "rebound-anim-broken-controller.json";
  // The stream is a temporary, so it is closed at the end of this statement and the text is in the
  // file before it is loaded.
  std::ofstream(file) << R"({"states": [{"name": 3}]})";
  auto broken = loadAnimatorController(file.string());
  ASSERT_FALSE(broken);
  // A file's fault starts with its display path, then gives the place inside the document.
  EXPECT_EQ(broken.fault().message(), scene::displayPath(file.string()) + ": /states/0/name: expected a string, got 3");
  std::filesystem::remove(file);
  auto missing = loadAnimatorController("animations/Nope.json");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.fault().message(), "animations/Nope.json: no such asset");
}

TEST_F(Controllers, ScenesGiveAnimatorsTheirControllersByPathOrInline) {
  Fault fault = testing_support::loadText(f, R"({"objects": [
        {"name": "Dot", "components": [{"type": "Animator", "controller": "animations/Highlight.json"}]},
        {"name": "Menu", "components": [{"type": "Animator", "unscaledTime": true, "speed": 2, "controller":
            {"states": [{"name": "A", "clip": {"curves": [{"property": "localPosition.y", "keys": [[0, 5]]}]}}]}}]}]})",
                                          "scene.json");
  ASSERT_FALSE(fault) << fault.message();
  // One frame lets the animators enter their entry states and apply their curves. The curve on
  // Menu has a single key, so its value of 5 holds at any time and the doubled speed does not
  // matter.
  f.frame();
  Animator* menu = f.scene().find("Menu")->getComponent<Animator>();
  EXPECT_TRUE(menu->unscaledTime);
  EXPECT_EQ(menu->speed, 2);
  EXPECT_FLOAT_EQ(menu->transform().localPosition().y, 5);
  EXPECT_TRUE(f.scene().find("Dot")->getComponent<Animator>()->getCurrentAnimatorStateInfo().isName("Normal"));

  // The three faults show how places are joined. A missing asset keeps its own message after the
  // place of the controller field, while a fault in an inline document extends that place with its
  // own path, giving /controller/states. A value of another kind is refused at the field itself.
  const std::pair<const char*, const char*> faulty[] = {
      {R"("animations/Nope.json")", "scene.json: /objects/0/components/0/controller: animations/Nope.json: no such asset"},
      {R"({"states": []})", "scene.json: /objects/0/components/0/controller/states: a controller needs at least one state"},
      {"7", "scene.json: /objects/0/components/0/controller: expected a controller (an asset path or a controller "
            "document), got 7"},
  };
  for (auto [controller, message] : faulty) {
    // The controller text is inserted as raw JSON, so the asset path in the table carries its own
    // quotes while 7 stays a number.
    fault = testing_support::loadText(
        f, std::string(R"({"objects": [{"name": "X", "components": [{"type": "Animator", "controller": )") +
               controller + "}]}]}",
        "scene.json");
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault.message(), message);
  }
}

}  // namespace
