/*
 * Runs small scenes through whole engine frames and checks which trigger callbacks the physics
 * world delivers. Handler components append a line to one shared list, and the tests compare that
 * list after stepping frames. The list outlives a single test, so it has to be cleared before a
 * new scenario is judged. Other components move, throw or destroy objects, to put the world under
 * stress while it steps. One test skips the callbacks and reads the colliders' world shapes
 * directly.
 */
#include "platform/physics2d/PhysicsWorld2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/TriggerHandler2D.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Shared by the TriggerLog components of whichever engines are running, so a test can see the
// order of callbacks across objects. Clear it between phases, or lines from an earlier frame are
// counted again.
std::vector<std::string> heard;

// Writes "<own name> enter <other name>:<other tag>" or "<own name> exit <other name>". The tag
// shows that the other object can be read in full during the callback.
struct TriggerLog : Component, ITriggerHandler2D, ITriggerExitHandler2D {
  void onTriggerEnter2D(Collider2D& other) override {
    heard.push_back(object().name() + " enter " + other.object().name() + ":" + other.object().tag());
  }
  void onTriggerExit2D(Collider2D& other) override { heard.push_back(object().name() + " exit " + other.object().name()); }
};

// Destroys both objects of every contact it hears of.
struct Demolisher : Component, ITriggerHandler2D {
  // Both objects are destroyed from inside the callback, while the world may still have contacts
  // of the same step to deliver to them.
  void onTriggerEnter2D(Collider2D& other) override {
    object().scene().destroy(other.object());
    object().scene().destroy(object());
  }
};

struct Thrower : Component, ITriggerHandler2D {
  void onTriggerEnter2D(Collider2D&) override { throw std::runtime_error("boom"); }
};

// Moves by velocity times the frame's delta time, so the distance covered in one step grows with
// the frame time.
struct Mover : Component {
  Vec3 velocity;
  void onUpdate() override { transform().translate(velocity * Time::deltaTime(), Space::World); }
};

// Takes a copy, so the recorded order in the caller's list is kept. It is used where the order in
// which the two objects of a contact hear of it does not matter.
std::vector<std::string> sorted(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

// Installs physics on the fixture's engine first and loads an empty scene afterwards; the tests
// then fill that scene themselves.
class Physics : public ::testing::Test {
 protected:
  Physics() : world(installPhysics2D(f.engine())) {
    heard.clear();
    f.load([](Scene&) {});
  }
  // The box is centred on the given position, so {50, 0} with size {100, 100} covers x from 0 to
  // 100. The TriggerLog makes the object report its own side of a contact.
  SceneObject& boxAt(const char* name, Vec2 at, Vec2 size, const char* tag = "Untagged") {
    SceneObject& o = f.scene().createObject(name);
    o.setTag(tag);
    o.transform().setPosition(Vec3{at});
    o.addComponent<BoxCollider2D>().size = size;
    o.addComponent<TriggerLog>();
    return o;
  }
  // Must stay declared before world: members are initialised in declaration order, and world is
  // bound to the result of a call that needs this engine.
  testing_support::EngineFixture f;
  PhysicsWorld2D& world;
};

// Enter is told once to either side, staying in contact is silent, and exit is told once. In the
// last part the enemy jumps from x = 500 to x = -500, so it overlaps the craft at neither end of
// the step, yet both enters and then both exits must arrive in that one frame.
TEST_F(Physics, BothObjectsHearOnceWhenAContactBeginsAndWhenItEnds) {
  boxAt("Craft", {0, 0}, {100, 100});
  SceneObject& enemy = boxAt("Enemy", {50, 0}, {100, 100}, "ENEMY");
  f.frame();
  EXPECT_EQ(sorted(heard), (std::vector<std::string>{"Craft enter Enemy:ENEMY", "Enemy enter Craft:Untagged"}));
  heard.clear();
  f.frames(3);
  EXPECT_TRUE(heard.empty());
  enemy.transform().setPosition({500, 0, 0});
  f.frame();
  EXPECT_EQ(sorted(heard), (std::vector<std::string>{"Craft exit Enemy", "Enemy exit Craft"}));
  heard.clear();
  enemy.transform().setPosition({-500, 0, 0});  // straight through the craft within one step
  f.frame();
  // Stops the test here if lines are missing, because the next checks index the first four
  // entries.
  ASSERT_EQ(heard.size(), 4u);
  EXPECT_EQ(sorted({heard[0], heard[1]}), (std::vector<std::string>{"Craft enter Enemy:ENEMY", "Enemy enter Craft:Untagged"}));
  EXPECT_EQ(sorted({heard[2], heard[3]}), (std::vector<std::string>{"Craft exit Enemy", "Enemy exit Craft"}));
}

// At 1200 units a second a frame of 0.5 s is a move of 600 units, while the wall is 40 thick and
// the craft 20. From -1000 the craft would stand at -400 and then at 200, never overlapping the
// wall at the end of a step. The uneven starting points vary where the steps fall around the wall.
TEST_F(Physics, AFastMoverNeverPassesThroughAThinColliderAtAnyFrameTime) {
  const double frameTimes[] = {1.0 / 240, 1.0 / 144, 1.0 / 60, 1.0 / 30, 0.05, 0.1, 0.25, 1.0 / 3, 0.5};
  const float starts[] = {-1000, -1013.7f, -987.3f};
  SceneObject& wall = boxAt("Wall", {0, 0}, {1080, 40}, "LIMIT");
  for (bool round : {false, true})
    for (double dt : frameTimes)
      for (float start : starts) {
        SceneObject& craft = f.scene().createObject("Craft");
        craft.transform().setPosition({0, start, 0});
        if (round) craft.addComponent<CircleCollider2D>().radius = 10;
        else craft.addComponent<BoxCollider2D>().size = {20, 20};
        craft.addComponent<TriggerLog>();
        craft.addComponent<Mover>().velocity = {0, 1200, 0};
        heard.clear();
        while (craft.transform().position().y < 1000) f.frame(dt);
        // One more frame, so that a physics step follows the last move whichever of the two comes
        // first within a frame.
        f.frame(dt);
        // Exactly one: zero means the craft tunnelled through, two means one crossing was told
        // twice.
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "Craft enter Wall:LIMIT"), 1)
            << (round ? "circle" : "box") << " at dt " << dt << " from " << start;
        f.scene().destroy(craft);
        // Lets the destruction take effect before the next craft is made, so the runs do not mix.
        f.frame(dt);
      }
  EXPECT_TRUE(wall.activeSelf());
}

TEST_F(Physics, TheShapeFollowsTheRectangleTheWorldScaleAndTheOffset) {
  SceneObject& parent = f.scene().createObject("Parent");
  parent.transform().setPosition({300, 400, 0});
  parent.transform().setLocalScale({2, 3, 1});
  SceneObject& panel = f.scene().createObject("Panel", &parent);
  RectTransform& rect = panel.makeRect();
  rect.setPivot({0, 0});
  rect.setSizeDelta({100, 50});
  rect.setAnchoredPosition({10, 20});
  auto corners = rect.worldCorners();
  // The midpoint of two opposite corners is the centre, wherever the pivot lies.
  Vec2 rectCenter = ((corners[0] + corners[2]) * 0.5f).xy();

  auto& fromRect = panel.addComponent<BoxCollider2D>();
  fromRect.offset = {5, 0};
  Shape2D box = fromRect.worldShape();
  // The offset is in local units: 5 times the parent's x scale of 2 gives 10. The half extents are
  // 100 × 2 / 2 = 100 and 50 × 3 / 2 = 75.
  EXPECT_EQ(box.center, rectCenter + Vec2(10, 0));
  EXPECT_EQ(box.halfExtents, (Vec2{100, 75}));

  auto& ring = panel.addComponent<CircleCollider2D>();
  EXPECT_EQ(ring.worldShape().center, rectCenter);
  EXPECT_FLOAT_EQ(ring.worldShape().radius, 75);  // half the shorter side, times the larger scale

  SceneObject& plain = f.scene().createObject("Plain", &parent);
  auto& given = plain.addComponent<BoxCollider2D>();
  given.size = {10, 10};
  EXPECT_EQ(given.worldShape().center, (Vec2{300, 400}));
  EXPECT_EQ(given.worldShape().halfExtents, (Vec2{10, 15}));

  plain.transform().setLocalEulerAngles({0, 0, 90});
  given.size = {100, 20};
  Shape2D turned = given.worldShape();  // the axis-aligned box around the turned one
  // A quarter turn swaps the sides before the parent's scale applies: the half height of 10 now
  // lies along x and is doubled, the half width of 50 lies along y and is tripled.
  EXPECT_NEAR(turned.halfExtents.x, 10 * 2, 1e-3);
  EXPECT_NEAR(turned.halfExtents.y, 50 * 3, 1e-3);
}

// Off overlaps the other boxes throughout but stays disabled, so its name must not turn up in the
// exact lists below.
TEST_F(Physics, InactiveDisabledAndDestroyedCollidersTakeNoPart) {
  boxAt("Craft", {0, 0}, {100, 100});
  SceneObject& hidden = boxAt("Hidden", {10, 0}, {100, 100});
  hidden.setActive(false);
  SceneObject& off = boxAt("Off", {20, 0}, {100, 100});
  off.getComponent<BoxCollider2D>()->setEnabled(false);
  f.frame();
  EXPECT_TRUE(heard.empty());

  hidden.setActive(true);
  f.frame();
  EXPECT_EQ(sorted(heard), (std::vector<std::string>{"Craft enter Hidden:Untagged", "Hidden enter Craft:Untagged"}));
  heard.clear();

  // Switched off: the contact ends and is told; destroyed: it ends silently.
  hidden.getComponent<BoxCollider2D>()->setEnabled(false);
  f.frame();
  EXPECT_EQ(sorted(heard), (std::vector<std::string>{"Craft exit Hidden", "Hidden exit Craft"}));
  heard.clear();
  // Brings the contact back first, so that the destruction below really ends a live one.
  hidden.getComponent<BoxCollider2D>()->setEnabled(true);
  f.frame();
  heard.clear();
  f.scene().destroy(hidden);
  f.frames(2);
  EXPECT_TRUE(heard.empty());
}

// The craft has a box, a circle and two logs, one of them disabled. Two contacts times one live
// log on either side make four lines; a disabled log that still heard would add two more.
TEST_F(Physics, OnlyLiveHandlersHearAndCollidersOfOneObjectIgnoreEachOther) {
  SceneObject& craft = boxAt("Craft", {0, 0}, {100, 100});
  craft.addComponent<CircleCollider2D>().radius = 10;
  craft.getComponent<TriggerLog>()->setEnabled(false);
  craft.addComponent<TriggerLog>();
  boxAt("Enemy", {50, 0}, {100, 100});
  f.frame();
  // The enemy touches both of the craft's colliders.
  EXPECT_EQ(sorted(heard), (std::vector<std::string>{"Craft enter Enemy:Untagged", "Craft enter Enemy:Untagged",
                                                     "Enemy enter Craft:Untagged", "Enemy enter Craft:Untagged"}));
}

// Four boxes in one place touch pairwise, and the first delivered contacts already destroy objects
// that later ones refer to. Loud has no Demolisher, so it is the others that destroy it. Its
// exception must be logged with component and object name and must not keep the rest from being
// delivered.
TEST_F(Physics, HandlersMayDestroyObjectsOrFailWhileContactsAreDelivered) {
  for (const char* name : {"A", "B", "C"}) boxAt(name, {0, 0}, {100, 100}).addComponent<Demolisher>();
  SceneObject& loud = boxAt("Loud", {0, 0}, {100, 100});
  loud.addComponent<Thrower>();
  f.frame();
  EXPECT_TRUE(f.log().contains("onTriggerEnter2D of Thrower on 'Loud' failed: boom"));
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "Loud enter A:Untagged"), 1);
  EXPECT_EQ(f.scene().rootCount(), 0u);
  f.frames(2);
  // No contact may be left that refers to a destroyed object.
  EXPECT_EQ(world.contactCount(), 0u);
}

// Each engine's world steps its own scene's colliders: two engines with boxes in the same place
// hear only their own contacts.
TEST(PhysicsOfTwoEngines, EachWorldTouchesOnlyItsOwnScenesColliders) {
  // This test does not use the Physics fixture, so it has to clear the shared list itself.
  heard.clear();
  testing_support::EngineFixture a, b;
  auto load = [](testing_support::EngineFixture& f, const char* first, const char* second) {
    installPhysics2D(f.engine());
    f.load([&](Scene& s) {
      for (const char* name : {first, second}) {
        SceneObject& o = s.createObject(name);
        o.addComponent<BoxCollider2D>().size = {100, 100};
        o.addComponent<TriggerLog>();
      }
    });
  };
  load(a, "A1", "A2");
  load(b, "B1", "B2");
  a.frame();
  EXPECT_EQ(sorted(heard), (std::vector<std::string>{"A1 enter A2:Untagged", "A2 enter A1:Untagged"}));
  heard.clear();
  b.frame();
  EXPECT_EQ(sorted(heard), (std::vector<std::string>{"B1 enter B2:Untagged", "B2 enter B1:Untagged"}));
  // Installing again on the same engine must hand back the world already there: a fresh one would
  // have no contact to count.
  EXPECT_EQ(installPhysics2D(a.engine()).contactCount(), 1u);
}
}  // namespace
