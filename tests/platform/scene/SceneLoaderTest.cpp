/*
 * Loads scenes from text and checks the objects, fields, references and events that come out, or
 * the fault that stops the load. The fixture registers an enum, a struct and two components of the
 * test's own, whose describe functions give the names that the text may use. A load hands back a
 * fault that tests false on success; otherwise its message names the file and, for a fault in the
 * content, the path to the value. Events are checked by invoking them and looking at what their
 * listeners recorded.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/scene/SceneLoader.h"
#include "tests/support/SceneTextFixture.h"

using namespace engine;

namespace {

// The values have a gap between 1 and 5, so a check of lowest and highest would wrongly accept 3,
// which a faulty scene below tries.
enum class Mood : int { Calm = 0, Eager = 1, Grumpy = 5 };

// Used as the element of a list, it puts a reference inside a struct inside an array, and its
// fields get paths such as steps/0/label.
struct Step {
  static void describe(engine::scene::StructBuilder<Step>& t);
  std::string label;
  float weight = 1;
  Ref<SceneObject> place;
};
void Step::describe(engine::scene::StructBuilder<Step>& t) {
  t.field("label", &Step::label);
  t.field("weight", &Step::weight);
  t.field("place", &Step::place);
}

// Gathers many kinds of field in one component, along with methods that just record their call, so
// a test can see that an event arrived.
struct Walker : Component {
  static void describe(engine::scene::TypeBuilder<Walker>& t);
  float speedMain = 0;
  int lives = 3;
  bool brave = false;
  std::string motto;
  Vec3 heading;
  Color tint = Color::white();
  Mood mood = Mood::Calm;
  std::vector<Ref<SceneObject>> stops;
  std::vector<Step> steps;
  Ref<Walker> buddy;
  SceneEvent<> onArrive;
  SceneEvent<int> onScore;
  // This and the next two members are not described, so scene text cannot set them: they change
  // only when a method runs. The score starts at -1 to tell no call from a call with 0.
  int arrivals = 0;
  int lastScore = -1;
  std::string lastWord;
  void arrive() { ++arrivals; }
  void score(int s) { lastScore = s; }
  void say(std::string word) { lastWord = std::move(word); }
};
void Walker::describe(engine::scene::TypeBuilder<Walker>& t) {
  t.field("speedMain", &Walker::speedMain);
  t.field("lives", &Walker::lives);
  t.field("brave", &Walker::brave);
  t.field("motto", &Walker::motto);
  t.field("heading", &Walker::heading);
  t.field("tint", &Walker::tint);
  t.field("mood", &Walker::mood);
  t.field("stops", &Walker::stops);
  t.field("steps", &Walker::steps);
  t.field("buddy", &Walker::buddy);
  t.field("onArrive", &Walker::onArrive);
  t.field("onScore", &Walker::onScore);
  // Scenes name a method by this string and not by the C++ name. A name that is not registered is
  // a fault, as the case with Fly shows.
  t.method("Arrive", &Walker::arrive);
  t.method("Score", &Walker::score);
  t.method("Say", &Walker::say);
}

struct Runner : Walker {
  static void describe(engine::scene::TypeBuilder<Runner>& t);
  int extra = 0;
};
void Runner::describe(engine::scene::TypeBuilder<Runner>& t) {
  // Takes over what Walker describes, so a Runner in a scene accepts mood and answers to Score
  // besides its own extra.
  t.base<Walker>();
  t.field("extra", &Runner::extra);
}

class SceneFiles : public testing_support::SceneTextFixture {
 protected:
  SceneFiles() {
    // The first string is the name that faults print, as in not a value of Mood; the pairs let a
    // scene write a value by name or by number.
    scene::registerEnum<Mood>("Mood", {{"Calm", 0}, {"Eager", 1}, {"Grumpy", 5}});
    scene::registerStruct<Step>();
    scene::ComponentRegistry::instance().add<Walker>();
    scene::ComponentRegistry::instance().add<Runner>();
  }
};

TEST_F(SceneFiles, ReadsObjectsFieldsReferencesEventsAndTemplates) {
  // A comes first but refers to B and C, which are read later, so this also covers references that
  // point forward. A path with a colon, such as /B/C:Runner, picks a component of the object by
  // its type.
  auto fault = load(R"({
    "templates": [{"name": "Ghost", "tag": "ENEMY", "components": [{"type": "Walker", "buddy": "$Ghost:Walker"}]}],
    "objects": [
      {"name": "A", "position": [1, 2, 3], "rotation": [0, 0, 90], "components": [
        {"type": "Walker", "speedMain": 1200, "lives": 2, "brave": true, "motto": "go", "heading": [0, 1],
         "tint": "#FF000080", "mood": "Grumpy", "stops": ["/B", "/B/C"],
         "steps": [{"label": "first", "place": "/B"}, {"label": "second", "weight": 2.5}],
         "buddy": "/B/C:Runner",
         "onArrive": [{"target": "/B/C", "method": "Arrive"}, {"target": "/B", "method": "SetActive", "argument": false}],
         "onScore": [{"target": "/B/C:Runner", "method": "Score"}, {"target": "/B/C", "method": "Say", "argument": "hi"}]}
      ]},
      {"name": "B", "children": [{"name": "C", "active": true, "rect": {"anchors": [0, 0, 1, 1], "sizeDelta": [-10, -10]},
                                   "components": [{"type": "Runner", "extra": 4, "mood": 1}]}]}
    ]})");
  ASSERT_FALSE(fault) << fault.message();
  Scene& s = f.scene();
  auto* a = s.find("A")->getComponent<Walker>();
  auto* c = s.find("B/C")->getComponent<Runner>();
  ASSERT_TRUE(a && c);
  EXPECT_EQ(a->speedMain, 1200);
  EXPECT_EQ(a->lives, 2);
  EXPECT_TRUE(a->brave);
  EXPECT_EQ(a->motto, "go");
  // Two numbers were given for three axes; the last one keeps its 0.
  EXPECT_EQ(a->heading, (Vec3{0, 1, 0}));
  // The last two digits of the colour are its alpha: hex 80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(a->tint.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(a->mood, Mood::Grumpy);
  // Written as the number 1 in the scene, where A's mood was given by name.
  EXPECT_EQ(c->mood, Mood::Eager);
  EXPECT_EQ(c->extra, 4);
  ASSERT_EQ(a->stops.size(), 2u);
  EXPECT_EQ(a->stops[1].get(), &c->object());
  ASSERT_EQ(a->steps.size(), 2u);
  EXPECT_EQ(a->steps[0].place.get(), s.find("B"));
  EXPECT_EQ(a->steps[1].weight, 2.5f);
  // The field is a reference to a Walker, and a Runner fits it because it derives from Walker.
  EXPECT_EQ(a->buddy.get(), c);
  EXPECT_NEAR(s.find("A")->transform().localEulerAngles().z, 90, 1e-3);
  EXPECT_TRUE(s.find("B/C")->rectTransform());

  // Two listeners hear this: Score has no argument in the scene and receives 7, while Say has the
  // fixed argument hi and receives that instead.
  a->onScore.invoke(7);
  EXPECT_EQ(c->lastScore, 7) << "a listener without a fixed argument gets the raised value";
  EXPECT_EQ(c->lastWord, "hi");
  // Calls Arrive on C's component and SetActive with false on B. SetActive is no method of Walker;
  // it belongs to the object.
  a->onArrive.invoke();
  EXPECT_EQ(c->arrivals, 1);
  EXPECT_FALSE(s.find("B")->activeSelf());

  // The dollar sign makes the path look among the templates instead of the scene's objects.
  SceneObject* ghost = s.find("$Ghost");
  ASSERT_TRUE(ghost && ghost->isTemplate());
  // The template's buddy is its own Walker. In the copy it must be the copy's Walker, or the new
  // object would stay tied to the template.
  SceneObject& copy = s.instantiate(*ghost);
  EXPECT_EQ(copy.getComponent<Walker>()->buddy.get(), copy.getComponent<Walker>()) << "remapped to the copy";
  EXPECT_EQ(copy.tag(), "ENEMY");
}

TEST_F(SceneFiles, RunTimeListenersFollowTheSceneOnesAndRemoveAllKeepsTheScene) {
  ASSERT_FALSE(load(R"({"objects": [{"name": "A", "components": [
      {"type": "Walker", "onArrive": [{"target": "/A", "method": "Arrive"}]}]}]})"));
  auto* a = f.scene().find("A")->getComponent<Walker>();
  std::vector<int> order;
  // Records the count at the moment it runs: 1 proves that the scene's listener came first, where
  // 0 would mean it came later. The -1 from the second listener shows that the two run in the
  // order they were added.
  a->onArrive.addListener([&] { order.push_back(a->arrivals); });
  a->onArrive.addListener([&] { order.push_back(-1); });
  a->onArrive.invoke();
  EXPECT_EQ(order, (std::vector<int>{1, -1}));
  a->onArrive.removeAllListeners();
  a->onArrive.invoke();
  // The scene's listener survived the removal and counted a second arrival, while the two added
  // ones stayed silent.
  EXPECT_EQ(a->arrivals, 2);
  EXPECT_EQ(order.size(), 2u);
}

// The message is the start of the expected fault and may stop short of its end, so a parser's
// further wording is left open.
struct BadCase {
  const char* text;
  const char* message;
};

TEST_F(SceneFiles, RefusesEveryFaultWithOneMessageNamingThePlace) {
  // Indices in the paths count from 0, so objects/2 is the third object. The unfinished text has
  // 26 characters, hence the parse error at column 27. The last case is no raw string because it
  // needs the byte FF, which cannot occur in valid UTF-8.
  const BadCase cases[] = {
      {R"({"objects": [{"name": "A"}, {"name": "B"}, {"name": "C", "components": [{"type": "Walker", "speedMain": "fast"}]}]})",
       R"(test.json: /objects/2/components/0/speedMain: expected a number, got "fast")"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Flyer"}]}]})",
       "test.json: /objects/0/components/0/type: unknown component type 'Flyer'"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Walker", "sped": 1}]}]})",
       "test.json: /objects/0/components/0/sped: unknown field 'sped' of Walker"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Walker", "buddy": "/Nobody"}]}]})",
       "test.json: /objects/0/components/0/buddy: no object at '/Nobody'"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Walker", "buddy": "/A:Runner"}]}]})",
       "test.json: /objects/0/components/0/buddy: no component Runner on 'A'"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Walker", "onArrive": [{"target": "/A", "method": "Fly"}]}]}]})",
       "test.json: /objects/0/components/0/onArrive/0: '/A' has no scene method 'Fly'"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Walker", "lives": 1e12}]}]})",
       "test.json: /objects/0/components/0/lives: number 1000000000000.0 is out of range"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Walker", "lives": 2.5}]}]})",
       "test.json: /objects/0/components/0/lives: expected a whole number, got 2.5"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Walker", "mood": "Happy"}]}]})",
       R"(test.json: /objects/0/components/0/mood: "Happy" is not a value of Mood)"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Walker", "mood": 3}]}]})",
       "test.json: /objects/0/components/0/mood: 3 is not a value of Mood"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Walker", "steps": [{"lable": "x"}]}]}]})",
       "test.json: /objects/0/components/0/steps/0/lable: unknown field 'lable' of Step"},
      {R"({"objects": [{"name": "A", "colour": 1}]})", "test.json: /objects/0/colour: unknown member 'colour' of an object"},
      {R"({"objects": [{"tag": "X"}]})", "test.json: /objects/0: an object needs a \"name\""},
      {R"({"objects": [{"name": "A",)", "test.json: parse error at line 1, column 27"},
      {R"([1, 2])", "test.json: /: expected a scene object"},
      {"{\"objects\": [{\"name\": \"\xff\"}]}", "test.json: parse error at line 1"},
  };
  for (const BadCase& c : cases) {
    auto fault = load(c.text);
    ASSERT_TRUE(fault) << c.text;
    // Searching backwards from position 0 can match only at the start, so this tests that the
    // message begins with the expected text.
    EXPECT_EQ(fault.message().rfind(c.message, 0), 0u) << "got: " << fault.message();
    EXPECT_EQ(fault.message().find('\n'), std::string::npos);
  }
}

TEST_F(SceneFiles, DeepNestingIsRefusedNotOverflowed) {
  // Builds 200 objects, each the child of the one before, and closes them properly. The JSON
  // itself is valid, so the depth is the sole reason to refuse it.
  std::string text = R"({"objects": [)";
  for (int i = 0; i < 200; ++i) text += R"({"name": "n", "children": [)";
  for (int i = 0; i < 200; ++i) text += "]}";
  text += "]}";
  auto fault = load(text);
  ASSERT_TRUE(fault);
  EXPECT_NE(fault.message().find("nested deeper than 64 levels"), std::string::npos) << fault.message();
}

}  // namespace
