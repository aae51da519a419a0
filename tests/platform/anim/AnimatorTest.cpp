/*
 * Drives animators from small controller documents and checks which state plays, what behaviours
 * hear, what is logged and what lands on the transforms. Tests get an animator from the fixture,
 * set parameters, then step it by hand with update() or run engine frames where the clock or the
 * scene matters. The first engine frame plays the entry state at time 0 whatever its length, so it
 * is left out of the sums that follow. Behaviours report through one shared list, which a test
 * clears before using it.
 */
#include "platform/anim/Animator.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/scene/ValueCodec.h"
#include "tests/platform/anim/AnimatorFixture.h"

using namespace engine;

namespace {

// Global because a test has no handle on the behaviour copies an animator makes. It outlives a
// test, so clear it before the calls to be checked.
std::vector<std::string> journal;

// Writes "<label>.<hook>" for every call, with "!" when the state info is not its own state's.
struct Journal : StateMachineBehaviour {
  static void describe(engine::scene::StructBuilder<Journal>& t);
  std::string label;
  // Counts the entries of this one copy. It is not a described field, so a document cannot set it.
  int entered = 0;
  // The label doubles as the expected state name, so a document must label a Journal with the name
  // of its state. Label A given the info of state B would write "A.enter!".
  void note(const char* hook, const AnimatorStateInfo& s) { journal.push_back(label + hook + (s.isName(label) ? "" : "!")); }
  void onStateEnter(Animator&, const AnimatorStateInfo& s) override {
    ++entered;
    note(".enter", s);
    // note() has just pushed this call's entry, so back() is that entry. A second entry becomes
    // "A.enter2", which shows that the same copy serves when a state is entered again.
    if (entered > 1) journal.back() += std::to_string(entered);
  }
  void onStateUpdate(Animator&, const AnimatorStateInfo& s) override { note(".update", s); }
  void onStateExit(Animator&, const AnimatorStateInfo& s) override { note(".exit", s); }
};
void Journal::describe(engine::scene::StructBuilder<Journal>& t) {
  t.field("label", &Journal::label);
}

struct Faulty : StateMachineBehaviour {
  static void describe(engine::scene::StructBuilder<Faulty>& t);
  void onStateEnter(Animator&, const AnimatorStateInfo&) override { throw std::runtime_error("no luck"); }
};
void Faulty::describe(engine::scene::StructBuilder<Faulty>&) {}

// States A and B; A goes to B by `transition`.
std::string twoStates(const std::string& parameters, const std::string& transition) {
  // Both arguments are pasted in as JSON text: a comma-separated run of parameter objects, and one
  // transition object. No entry is named, so the tests rely on A, listed first, being the start.
  return R"({"parameters": [)" + parameters + R"(], "states": [
    {"name": "A", "transitions": [)" + transition + R"(]},
    {"name": "B"}]})";
}

class Animators : public AnimatorFixture {
 protected:
  Animators() {
    // Documents name behaviours by type, so both must be registered before a controller that uses
    // them is read.
    registerStateBehaviour<Journal>();
    registerStateBehaviour<Faulty>();
  }
};

TEST(AnimatorHash, IsThirtyTwoBitFnv1aOfTheName) {
  // The empty name gives the bare FNV offset basis: 2166136261 - 4294967296 = -2128831035 as a
  // signed int. Hashes from 2^31 up come out negative.
  EXPECT_EQ(Animator::stringToHash(""), -2128831035);
  EXPECT_EQ(Animator::stringToHash("a"), -468965076);
  EXPECT_EQ(Animator::stringToHash("show"), -1454906820);
  EXPECT_NE(Animator::stringToHash("show"), Animator::stringToHash("Show"));
  EXPECT_EQ(Animator::ParameterId("show").hash, Animator::ParameterId(-1454906820).hash);
}

TEST_F(Animators, ParametersStartAtTheirDefaultsAndAreSetByNameOrIdentifier) {
  Animator& a = animator(twoStates(R"({"name": "open", "type": "bool", "default": true},
                                      {"name": "count", "type": "int", "default": 7},
                                      {"name": "level", "type": "float", "default": 0.5},
                                      {"name": "click", "type": "trigger"})",
                                   R"({"to": "B", "conditions": [{"parameter": "click"}]})"));
  EXPECT_TRUE(a.getBool("open"));
  EXPECT_EQ(a.getInteger("count"), 7);
  EXPECT_EQ(a.getFloat("level"), 0.5f);
  int open = Animator::stringToHash("open");
  a.setBool(open, false);
  EXPECT_FALSE(a.getBool("open"));
  a.setInteger(std::string("count"), -3);
  EXPECT_EQ(a.getInteger(Animator::stringToHash("count")), -3);
  a.setFloat("level", 2.25f);
  EXPECT_EQ(a.getFloat("level"), 2.25f);

  // A wrong type, an unknown name and an unknown identifier are each logged and change nothing:
  // count still reads -3. A trigger is no bool either, so reading click as one gives false and a
  // log line.
  a.setBool("count", true);
  a.setFloat("missing", 1);
  a.setTrigger(12345);
  EXPECT_FALSE(a.getBool("click"));
  EXPECT_EQ(a.getInteger("count"), -3);
  EXPECT_TRUE(f.log().contains("Animator on 'Panel': no bool parameter 'count'"));
  EXPECT_TRUE(f.log().contains("Animator on 'Panel': no float parameter 'missing'"));
  EXPECT_TRUE(f.log().contains("Animator on 'Panel': no trigger parameter with identifier 12345"));
  EXPECT_TRUE(f.log().contains("Animator on 'Panel': no bool parameter 'click'"));
}

TEST_F(Animators, EachConditionKindDecidesWhetherTheTransitionIsTaken) {
  struct Case {
    const char* parameter;
    const char* condition;
    void (*set)(Animator&);
    bool taken;
  };
  // Leaves p at its starting value. These documents give no default, so a bool starts false and
  // mode "false" is met without any call.
  auto nothing = [](Animator&) {};
  // Greater and less are strict: with threshold 3, greater takes 4 but not 3, and less takes 2 but
  // not 3.
  const Case cases[] = {
      {"bool", R"("mode": "true")", [](Animator& a) { a.setBool("p", true); }, true},
      {"bool", R"("mode": "true")", nothing, false},
      {"bool", R"("mode": "false")", [](Animator& a) { a.setBool("p", true); }, false},
      {"bool", R"("mode": "false")", nothing, true},
      {"trigger", R"("mode": "true")", [](Animator& a) { a.setTrigger("p"); }, true},
      {"trigger", R"("mode": "true")", [](Animator& a) { a.setTrigger("p"), a.resetTrigger("p"); }, false},
      {"int", R"("mode": "greater", "threshold": 3)", [](Animator& a) { a.setInteger("p", 4); }, true},
      {"int", R"("mode": "greater", "threshold": 3)", [](Animator& a) { a.setInteger("p", 3); }, false},
      {"int", R"("mode": "less", "threshold": 3)", [](Animator& a) { a.setInteger("p", 2); }, true},
      {"int", R"("mode": "less", "threshold": 3)", [](Animator& a) { a.setInteger("p", 3); }, false},
      {"int", R"("mode": "equals", "threshold": 3)", [](Animator& a) { a.setInteger("p", 3); }, true},
      {"int", R"("mode": "equals", "threshold": 3)", [](Animator& a) { a.setInteger("p", 4); }, false},
      {"int", R"("mode": "notEqual", "threshold": 3)", [](Animator& a) { a.setInteger("p", 4); }, true},
      {"int", R"("mode": "notEqual", "threshold": 3)", [](Animator& a) { a.setInteger("p", 3); }, false},
      {"float", R"("mode": "greater", "threshold": 0.5)", [](Animator& a) { a.setFloat("p", 0.75f); }, true},
      {"float", R"("mode": "greater", "threshold": 0.5)", [](Animator& a) { a.setFloat("p", 0.5f); }, false},
      {"float", R"("mode": "less", "threshold": 0.5)", [](Animator& a) { a.setFloat("p", 0.25f); }, true},
      {"float", R"("mode": "less", "threshold": 0.5)", [](Animator& a) { a.setFloat("p", 0.5f); }, false},
  };
  for (const Case& c : cases) {
    Animator& a = animator(twoStates(R"({"name": "p", "type": ")" + std::string(c.parameter) + R"("})",
                                     R"({"to": "B", "conditions": [{"parameter": "p", )" + std::string(c.condition) + "}]}"));
    c.set(a);
    // One step is enough: the transition has no duration, so if its condition holds, B is already
    // the current state when update returns.
    a.update(0.1f);
    EXPECT_EQ(playing(a), c.taken ? "B" : "A") << c.parameter << " " << c.condition;
  }
}

TEST_F(Animators, ATriggerIsConsumedByTheTransitionThatTakesIt) {
  Animator& a = animator(R"({"parameters": [{"name": "go", "type": "trigger"}], "states": [
      {"name": "A", "transitions": [{"to": "B", "duration": 0.5, "conditions": [{"parameter": "go"}]}]},
      {"name": "B", "transitions": [{"to": "A", "conditions": [{"parameter": "go"}]}]}]})");
  a.setTrigger("go");
  // Entering A and testing its transitions happen in the same step, even one of no time. The
  // trigger is spent here, as the fade begins, not when it ends.
  a.update(0);
  EXPECT_TRUE(a.getNextAnimatorStateInfo().isName("B"));
  a.update(0.5f);
  EXPECT_EQ(playing(a), "B");  // B's own transition found the trigger spent
  a.setTrigger("go");
  a.update(0);
  EXPECT_EQ(playing(a), "A");
  // A's transition needs go as well; had the trigger survived the change, a fade to B would start
  // here.
  a.update(0);
  EXPECT_FALSE(a.isInTransition());

  // Set while a transition runs, it waits until a state can take it.
  a.setTrigger("go");
  a.update(0);
  a.setTrigger("go");
  a.update(0.25f);
  EXPECT_TRUE(a.isInTransition());
  // The fade reaches 0.25 + 0.25 = 0.5 seconds and ends in B, which takes the waiting trigger at
  // once. Two changes in one step leave A playing.
  a.update(0.25f);
  EXPECT_EQ(playing(a), "A");
  EXPECT_FALSE(a.isInTransition());
}

TEST_F(Animators, AnExitTimeHoldsTheTransitionUntilTheStateHasPlayedThatFar) {
  Animator& once = animator(R"({"states": [
      {"name": "A", "clip": {"length": 2}, "transitions": [{"to": "B", "exitTime": 0.75}]},
      {"name": "B"}]})");
  once.update(0);
  // Exit times are fractions of the clip: 0.75 of 2 seconds is 1.5 seconds. These steps reach 1
  // second, a normalized time of 0.5; the next one reaches 1.5.
  for (int i = 0; i < 2; ++i) once.update(0.5f);
  EXPECT_EQ(playing(once), "A");
  EXPECT_FLOAT_EQ(once.getCurrentAnimatorStateInfo().normalizedTime, 0.5f);
  EXPECT_FLOAT_EQ(once.getCurrentAnimatorStateInfo().length, 2);
  once.update(0.5f);
  EXPECT_EQ(playing(once), "B");

  // Looping, the exit time comes round once per cycle; conditions that hold later wait for it.
  Animator& looping = animator(R"({"parameters": [{"name": "go", "type": "bool"}], "states": [
      {"name": "A", "clip": {"length": 1, "loop": true},
       "transitions": [{"to": "B", "exitTime": 0.5, "conditions": [{"parameter": "go"}]}]},
      {"name": "B"}]})");
  looping.update(0);
  // Ends at 0.75, past the first exit point at 0.5 with go still false, so that chance is gone.
  for (int i = 0; i < 3; ++i) looping.update(0.25f);
  looping.setBool("go", true);
  // Ends at 1.25, short of the next exit point at 1.5, so go alone is not enough. Normalized time
  // counts on over the loops instead of wrapping to 0.25.
  for (int i = 0; i < 2; ++i) looping.update(0.25f);
  EXPECT_EQ(playing(looping), "A");
  EXPECT_FLOAT_EQ(looping.getCurrentAnimatorStateInfo().normalizedTime, 1.25f);
  looping.update(0.25f);
  EXPECT_EQ(playing(looping), "B");
}

TEST_F(Animators, ACrossFadeBlendsThePosesLinearlyOverItsDuration) {
  Animator& a = animator(R"({"parameters": [{"name": "show", "type": "bool"}], "entry": "Hidden", "states": [
      {"name": "Shown", "clip": {"curves": [{"property": "localScale.x", "keys": [[0, 1]]},
                                           {"property": "localPosition.x", "keys": [[0, 100]]}]},
       "transitions": [{"to": "Hidden", "duration": 0.25, "conditions": [{"parameter": "show", "mode": "false"}]}]},
      {"name": "Hidden", "clip": {"curves": [{"property": "localScale.x", "keys": [[0, 0.8]]}]},
       "transitions": [{"to": "Shown", "duration": 0.25, "conditions": [{"parameter": "show"}]}]}]})");
  Transform& t = a.transform();
  t.setLocalPosition({20, 0, 0});
  f.frame(0.0625);
  EXPECT_FLOAT_EQ(t.localScale().x, 0.8f);
  a.setBool("show", true);
  f.frame(0.0625);  // the transition begins
  // Steps of 1/16 second are exact in binary, so two are just half of the fade: scale 0.8 + 0.5 *
  // 0.2 = 0.9, position 20 + 0.5 * 80 = 60.
  f.frames(2, 0.0625);
  EXPECT_TRUE(a.isInTransition());
  EXPECT_EQ(playing(a), "Hidden");
  EXPECT_FLOAT_EQ(a.getNextAnimatorStateInfo().normalizedTime, 0.125f);
  EXPECT_FLOAT_EQ(t.localScale().x, 0.9f);
  EXPECT_FLOAT_EQ(t.localPosition().x, 60);  // from where it was, as Hidden leaves it alone
  f.frames(2, 0.0625);
  EXPECT_FALSE(a.isInTransition());
  EXPECT_EQ(playing(a), "Shown");
  EXPECT_FLOAT_EQ(t.localScale().x, 1);
  EXPECT_FLOAT_EQ(t.localPosition().x, 100);

  a.setBool("show", false);
  // One frame begins the fade and two reach its middle. The scale is halfway from 1 to 0.8, but
  // the position stays at 100: the 20 from before Shown is not restored.
  f.frames(3, 0.0625);
  EXPECT_FLOAT_EQ(t.localScale().x, 0.9f);
  EXPECT_FLOAT_EQ(t.localPosition().x, 100);
}

TEST_F(Animators, BehavioursHearEnterUpdateAndExitInOrderEachAnimatorWithItsOwnCopies) {
  const std::string document = R"({"parameters": [{"name": "next", "type": "trigger"}], "states": [
      {"name": "A", "behaviours": [{"type": "Journal", "label": "A"}],
       "transitions": [{"to": "B", "duration": 0.5, "conditions": [{"parameter": "next"}]}]},
      {"name": "B", "behaviours": [{"type": "Journal", "label": "B"}],
       "transitions": [{"to": "A", "conditions": [{"parameter": "next"}]}]}]})";
  journal.clear();
  Animator& a = animator(document);
  a.update(0);
  a.setTrigger("next");
  a.update(0.1f);
  a.update(0.5f);
  a.setTrigger("next");
  a.update(0.1f);
  // By step: A is entered and updated; B is entered, then both are updated, A first; the fade
  // ends, so A exits before B is updated alone; B exits before A is entered. In a fade the new
  // state's enter comes before the old one's exit, in an instant change after it.
  EXPECT_EQ(journal, (std::vector<std::string>{"A.enter", "A.update", "B.enter", "A.update", "B.update", "A.exit",
                                               "B.update", "B.exit", "A.enter2", "A.update"}));
  journal.clear();
  // The same document on a second animator gives "A.enter" without a number, so the count did not
  // carry over.
  animator(document, "Other").update(0);
  EXPECT_EQ(journal, (std::vector<std::string>{"A.enter", "A.update"}));
}

TEST_F(Animators, AFailingBehaviourIsLoggedAndTheAnimatorGoesOn) {
  Animator& a = animator(R"({"states": [{"name": "A", "behaviours": [{"type": "Faulty"}],
                                         "transitions": [{"to": "B", "exitTime": 0}]}, {"name": "B"}]})");
  // Exit time 0 without conditions is met on entering A, so one step both runs the throwing hook
  // and moves on to B.
  a.update(0);
  EXPECT_TRUE(f.log().contains("onStateEnter of Faulty in state 'A' on 'Panel' failed: no luck"));
  EXPECT_EQ(playing(a), "B");
}

TEST_F(Animators, ClipsAnimateChildrenByPathAndActiveFlagsStep) {
  Animator& a = animator(R"({"states": [{"name": "A", "clip": {"length": 1, "curves": [
      {"path": "Frame/Icon", "property": "active", "keys": [[0, 1], [0.5, 0]]},
      {"path": "Frame/Icon", "property": "localPosition.x", "keys": [[0, 0], [1, 10]]},
      {"path": "Ghost", "property": "localScale.x", "keys": [[0, 2]]},
      {"property": "sizeDelta.x", "keys": [[0, 5]]}]}}]})");
  // Created after the controller was set but before the first frame, which is when the curves'
  // paths are looked up.
  SceneObject& icon = f.scene().createObject("Icon", &f.scene().createObject("Frame", &a.object()));
  f.frame(0.25);  // binds and writes time 0
  EXPECT_TRUE(f.log().contains("Animator on 'Panel': no object 'Ghost' to animate 'localScale.x' on"));
  EXPECT_TRUE(f.log().contains("Animator on 'Panel': 'Panel' has nothing to animate as 'sizeDelta.x'"));
  f.frame(0.25);
  EXPECT_TRUE(icon.activeSelf());
  EXPECT_FLOAT_EQ(icon.transform().localPosition().x, 2.5f);  // two keys: a straight line
  // At 0.5 the second key switches Icon off, yet its position is still written in that frame. The
  // curves that found no target do not hold up the others.
  f.frame(0.25);
  EXPECT_FALSE(icon.activeSelf());
  EXPECT_FLOAT_EQ(icon.transform().localPosition().x, 5);
}

TEST_F(Animators, GameTimeOrRealTimeAndADisabledAnimatorWaits) {
  const std::string looping = R"({"states": [{"name": "A", "clip": {"length": 1, "loop": true}}]})";
  Animator& game = animator(looping, "Game");
  Animator& menu = animator(looping, "Menu");
  menu.unscaledTime = true;
  Animator& paused = animator(looping, "Paused");
  f.frame(0.1);
  paused.setEnabled(false);
  Time::setTimeScale(0);
  // Scaled time stands still, so Game stays at 0, while Menu runs on real time: 3 * 0.1 = 0.3.
  f.frames(3, 0.1);
  EXPECT_FLOAT_EQ(game.getCurrentAnimatorStateInfo().normalizedTime, 0);
  EXPECT_FLOAT_EQ(menu.getCurrentAnimatorStateInfo().normalizedTime, 0.3f);
  Time::setTimeScale(1);
  f.frames(2, 0.1);
  EXPECT_FLOAT_EQ(game.getCurrentAnimatorStateInfo().normalizedTime, 0.2f);
  EXPECT_FLOAT_EQ(paused.getCurrentAnimatorStateInfo().normalizedTime, 0);
  // It goes on from 0, without catching up on the five frames it missed. Entering the state afresh
  // would have spent the next frame at time 0.
  paused.setEnabled(true);
  f.frame(0.1);
  EXPECT_FLOAT_EQ(paused.getCurrentAnimatorStateInfo().normalizedTime, 0.1f);
}

}  // namespace
