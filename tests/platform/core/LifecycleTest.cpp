/*
 * Pins the order in which the engine calls component hooks. Recorder components append their id
 * and the hook name to a shared list, and the tests compare that list with the exact sequence
 * expected after loading, frames, activation, destruction and quitting. Most tests clear the list
 * after loading, so that only the step under test is compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Shared by the recorders and outliving each test, which is why SetUp clears it.
std::vector<std::string> calls;
std::string nextId;

struct Recorder : Component {
  // Read while the component is being constructed, so nextId must be set before addComponent is
  // called.
  std::string id = nextId;
  void onCreate() override { calls.push_back(id + ".create"); }
  void onEnable() override { calls.push_back(id + ".enable"); }
  void onStart() override { calls.push_back(id + ".start"); }
  void onUpdate() override { calls.push_back(id + ".update"); }
  void onLateUpdate() override { calls.push_back(id + ".late"); }
  void onDisable() override { calls.push_back(id + ".disable"); }
  void onDestroy() override { calls.push_back(id + ".destroy"); }
  void onQuit() override { calls.push_back(id + ".quit"); }
};

Recorder& add(SceneObject& o, std::string id) {
  nextId = std::move(id);  // the creation step may run inside addComponent
  return o.addComponent<Recorder>();
}

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override { calls.clear(); }
  testing_support::EngineFixture f;
};

TEST_F(Lifecycle, LoadingRunsEveryCreationStepThenEveryStartStepBeforeTheFirstFrame) {
  f.load([](Scene& s) {
    auto& a = s.createObject("A");
    add(a, "a");
    add(s.createObject("B", &a), "b");
  });
  // Creation and enabling run as a pair for one component before the next, parent before child;
  // the start steps follow only when both pairs are done.
  EXPECT_EQ(calls, (std::vector<std::string>{"a.create", "a.enable", "b.create", "b.enable", "a.start", "b.start"}));
  calls.clear();
  f.frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"a.update", "b.update", "a.late", "b.late"}));
}

TEST_F(Lifecycle, ObjectMadeDuringAFrameIsCreatedAtOnceAndStartsBeforeItsFirstUpdate) {
  f.load([](Scene&) {});
  auto& o = f.scene().createObject("Late");
  add(o, "x");
  // No frame has run yet: once the scene is loaded, adding the component triggers these two hooks,
  // and only the start step waits for the frame.
  EXPECT_EQ(calls, (std::vector<std::string>{"x.create", "x.enable"}));
  f.frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"x.create", "x.enable", "x.start", "x.update", "x.late"}));
}

TEST_F(Lifecycle, InactiveObjectsWaitForActivationAndDisabledComponentsDoNotRun) {
  SceneObject* hidden = nullptr;
  Recorder* off = nullptr;
  f.load([&](Scene& s) {
    hidden = &s.createObject("Hidden");
    // Deactivated before the component is added, so none of its hooks run during loading.
    hidden->setActive(false);
    add(*hidden, "h");
    off = &add(s.createObject("Off"), "o");
    // This happens after addComponent, yet neither o.enable nor o.disable is expected: the
    // component is created but was never enabled.
    off->setEnabled(false);
  });
  EXPECT_EQ(calls, (std::vector<std::string>{"o.create"}));
  calls.clear();
  hidden->setActive(true);
  f.frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"h.create", "h.enable", "h.start", "h.update", "h.late"}));
  calls.clear();
  hidden->setActive(false);
  EXPECT_EQ(calls, (std::vector<std::string>{"h.disable"}));
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrameAndRunsDisableThenDestroy) {
  SceneObject* o = nullptr;
  f.load([&](Scene& s) {
    o = &s.createObject("Doomed");
    add(*o, "d");
    add(s.createObject("Child", o), "c");
  });
  calls.clear();
  // A Ref can be tested after its target is gone, whereas the raw pointer o would dangle once the
  // frame ends.
  Ref<SceneObject> ref(o);
  f.scene().destroy(*o);
  EXPECT_TRUE(ref) << "still readable until the end of the frame";
  f.frame();
  EXPECT_FALSE(ref);
  // Both objects still get their updates in the frame that removes them. Destroying the parent
  // takes the child along, and the parent finishes its disable and destroy pair first.
  EXPECT_EQ(calls, (std::vector<std::string>{"d.update", "c.update", "d.late", "c.late", "d.disable", "d.destroy",
                                             "c.disable", "c.destroy"}));
}

TEST_F(Lifecycle, QuitReachesEveryCreatedComponent) {
  f.load([](Scene& s) { add(s.createObject("A"), "a"); });
  calls.clear();
  f.engine().quit();
  EXPECT_EQ(calls, (std::vector<std::string>{"a.quit"}));
}

TEST_F(Lifecycle, AFailingHookIsLoggedAndTheFrameGoesOn) {
  struct Throws : Component {
    void onUpdate() override { throw std::runtime_error("boom"); }
  };
  f.load([](Scene& s) {
    s.createObject("T").addComponent<Throws>();
    // Added after the throwing component, so its update and late update show that the exception
    // did not end the frame.
    add(s.createObject("A"), "a");
  });
  calls.clear();
  f.frame();
  EXPECT_TRUE(f.log().contains("onUpdate of Throws on 'T' failed: boom"));
  EXPECT_EQ(calls, (std::vector<std::string>{"a.update", "a.late"}));
}

}  // namespace
