/*
 * Checks how a SceneSingleton is found, created, cached and forgotten as scenes load, change and
 * quit. A test loads a scene through the engine fixture, reaches the singleton through the static
 * instance(), and reads HasInstance() or IsDestroyed() to look at the cache without starting a
 * search. Counter notes in static vectors what holds while it is being destroyed, and SetUp
 * empties them so that one test's entries do not reach the next. The closing test covers
 * GetChildren on plain scene objects.
 */
#include "tween/SceneSingleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/SceneLoader.h"
#include "tests/support/EngineFixture.h"
#include "tween/TweenManager.h"

namespace DeziDUzadu {
namespace {

using engine::Scene;
using engine::SceneObject;

struct Counter : SceneSingleton<Counter> {
  // Static because the component is gone by the time a test reads them. Each destruction appends
  // one entry to both vectors.
  static inline std::vector<bool> cachedAtDestruction;
  static inline std::vector<std::size_t> routinesAtDestruction;

  engine::Routine tick() {
    // The loop has no end of its own, so a running count of 0 at destruction means the routine was
    // stopped from outside.
    for (;;) co_await engine::WaitForNextFrame{};
  }

 protected:
  // Runs the base hook first and samples afterwards, so a true entry says that the cache was still
  // filled even after the base hook.
  void onDestruction() override {
    SceneSingleton<Counter>::onDestruction();
    cachedAtDestruction.push_back(HasInstance());
    routinesAtDestruction.push_back(engine::Engine::current().routines().runningCount());
  }
};

// Adds nothing to Counter; it exists so that a search for the base type has to accept a derived
// component.
struct DerivedCounter : Counter {};

class SceneSingletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Counter::cachedAtDestruction.clear();
    Counter::routinesAtDestruction.clear();
  }
  testing_support::EngineFixture f;
};

TEST_F(SceneSingletonTest, TheFirstAccessInAnEmptySceneCreatesOneObjectNamedAfterTheClass) {
  f.load([](Scene&) {});
  EXPECT_FALSE(TweenManager::HasInstance());
  TweenManager& manager = TweenManager::instance();
  ASSERT_EQ(f.scene().rootCount(), 1u);
  SceneObject& object = *f.scene().root(0);
  EXPECT_EQ(object.name(), "TweenManager");
  EXPECT_EQ(&object, &manager.object());
  EXPECT_EQ(object.componentCount(), 2u) << "the transform and the manager, nothing else";
  EXPECT_EQ(object.childCount(), 0u);
  EXPECT_TRUE(manager.isActiveAndEnabled());

  EXPECT_EQ(&TweenManager::instance(), &manager);
  EXPECT_EQ(f.scene().rootCount(), 1u);
  EXPECT_TRUE(TweenManager::HasInstance());
  EXPECT_FALSE(TweenManager::IsDestroyed());
}

TEST_F(SceneSingletonTest, AManagerInTheSceneIsFoundOnFirstAccessAndNotBefore) {
  Counter* placed = nullptr;
  f.load([&](Scene& s) { placed = &s.createObject("Managers").addComponent<Counter>(); });
  EXPECT_FALSE(Counter::HasInstance()) << "present but never accessed";
  // IsDestroyed() reports an empty cache, not a past destruction: here the manager is alive but
  // has not been accessed yet.
  EXPECT_TRUE(Counter::IsDestroyed());
  EXPECT_EQ(&Counter::instance(), placed);
  EXPECT_EQ(f.scene().rootCount(), 1u);
  EXPECT_EQ(placed->object().name(), "Managers");
}

TEST_F(SceneSingletonTest, AManagerPlacedByASceneFileIsFound) {
  engine::Fault fault;
  f.load([&](Scene& s) {
    fault = engine::scene::loadSceneText(
        s, R"({"objects": [{"name": "Managers", "components": [{"type": "TweenManager"}]}]})", "managers.json");
  });
  ASSERT_FALSE(fault) << fault.message();
  EXPECT_EQ(&TweenManager::instance().object(), f.scene().find("Managers"));
  EXPECT_EQ(f.scene().rootCount(), 1u);
}

TEST_F(SceneSingletonTest, AManagerOfADerivedClassIsFoundAsWell) {
  DerivedCounter* placed = nullptr;
  f.load([&](Scene& s) { placed = &s.createObject("Derived").addComponent<DerivedCounter>(); });
  EXPECT_EQ(&Counter::instance(), placed);
  EXPECT_EQ(placed->type().name, "DerivedCounter");
}

TEST_F(SceneSingletonTest, AfterTheManagerIsDestroyedTheNextAccessSearchesAgain) {
  f.load([](Scene&) {});
  Counter& first = Counter::instance();
  first.startRoutine(first.tick());
  f.scene().destroy(first.object());
  EXPECT_TRUE(Counter::HasInstance()) << "destruction waits for the end of the frame";
  f.frame();
  EXPECT_TRUE(Counter::IsDestroyed());
  EXPECT_EQ(Counter::cachedAtDestruction, (std::vector<bool>{true})) << "the hook runs before the cache is cleared";
  EXPECT_EQ(Counter::routinesAtDestruction, (std::vector<std::size_t>{0})) << "with its routines stopped";

  Counter& second = Counter::instance();
  EXPECT_EQ(second.object().name(), "Counter");
  EXPECT_EQ(f.scene().rootCount(), 1u);
}

TEST_F(SceneSingletonTest, DestroyingAManagerThatIsNotCachedStillEmptiesTheCache) {
  Counter *a = nullptr, *b = nullptr;
  f.load([&](Scene& s) {
    a = &s.createObject("A").addComponent<Counter>();
    b = &s.createObject("B").addComponent<Counter>();
  });
  ASSERT_EQ(&Counter::instance(), a);
  // The cache holds a, yet destroying b empties it. The next access has to search again and finds
  // a, which is still in the scene.
  f.scene().destroy(*b);
  f.frame();
  EXPECT_FALSE(Counter::HasInstance());
  EXPECT_EQ(&Counter::instance(), a);
  f.scene().destroy(*a);
  f.frame();
  EXPECT_EQ(Counter::instance().object().name(), "Counter") << "none left: a new one is made";
}

TEST_F(SceneSingletonTest, QuittingForgetsTheManager) {
  f.load([](Scene&) {});
  // The result is dropped; the call is there to fill the cache, so that quitting has something to
  // forget.
  Counter::instance();
  f.engine().quit();
  EXPECT_FALSE(Counter::HasInstance());
  EXPECT_EQ(Counter::cachedAtDestruction, (std::vector<bool>{true}));
}

TEST_F(SceneSingletonTest, ASceneChangeDropsTheManagerAndTheNewSceneGetsItsOwn) {
  f.load([](Scene&) {});
  // The id is kept as a value because the component goes away with its scene, and a new one could
  // even reuse the old address.
  std::int64_t first = TweenManager::instance().instanceId();
  f.load([](Scene&) {}, "Next");
  EXPECT_FALSE(TweenManager::HasInstance());
  EXPECT_NE(TweenManager::instance().instanceId(), first);
  EXPECT_EQ(f.scene().name(), "Next");
}

TEST_F(SceneSingletonTest, GetChildrenListsTheDirectChildrenInOrderActiveOrNot) {
  SceneObject *parent = nullptr, *lonely = nullptr;
  std::vector<SceneObject*> children;
  f.load([&](Scene& s) {
    parent = &s.createObject("Parent");
    for (const char* name : {"A", "B", "C"}) children.push_back(&s.createObject(name, parent));
    // Must not appear in the result, as it is a child of A and not of Parent. B is inactive and
    // must still appear.
    s.createObject("Grandchild", children[0]);
    children[1]->setActive(false);
    lonely = &s.createObject("Lonely");
  });
  EXPECT_EQ(GetChildren(*parent), children);
  EXPECT_TRUE(GetChildren(*lonely).empty());
}

}  // namespace
}  // namespace DeziDUzadu
