/*
 * Loads small scenes from JSON text and checks that component fields receive the right values, or
 * that the load reports which value was refused. The types here describe their members to the
 * registry, and the fixture registers them before a scene is loaded. One test covers references
 * that go through setters, the other the limits of the integer types.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/scene/SceneLoader.h"
#include "tests/support/SceneTextFixture.h"

using namespace engine;

namespace {

// A plain struct nested in a component, so that a reference can also sit one level below a
// property.
struct Route {
  static void describe(engine::scene::StructBuilder<Route>& t);
  std::string label;
  Ref<SceneObject> place;
};
void Route::describe(engine::scene::StructBuilder<Route>& t) {
  t.field("label", &Route::label);
  t.field("place", &Route::place);
}

// Values behind setters, whose references are resolved once every object exists.
struct Guide : Component {
  static void describe(engine::scene::TypeBuilder<Guide>& t);
  Ref<SceneObject> target() const { return target_; }
  void setTarget(Ref<SceneObject> target) { target_ = target; }
  const Route& route() const { return route_; }
  void setRoute(const Route& route) { route_ = route; }

 private:
  Ref<SceneObject> target_;
  Route route_;
};
void Guide::describe(engine::scene::TypeBuilder<Guide>& t) {
  // Properties are bound to a getter and a setter instead of a member. A reference inside one
  // cannot be resolved in place through a member pointer, so its resolved value has to arrive
  // through the setter.
  t.property("target", &Guide::target, &Guide::setTarget);
  t.property("route", &Guide::route, &Guide::setRoute);
}

// One field for each integer type under test, differing in width and sign, so the same number can
// fit one and be out of range for another.
struct Counter : Component {
  static void describe(engine::scene::TypeBuilder<Counter>& t);
  int small = 0;
  std::int64_t wide = 0;
  std::uint64_t huge = 0;
  std::uint32_t index = 0;
};
void Counter::describe(engine::scene::TypeBuilder<Counter>& t) {
  t.field("small", &Counter::small);
  t.field("wide", &Counter::wide);
  t.field("huge", &Counter::huge);
  t.field("index", &Counter::index);
}

class FieldReading : public testing_support::SceneTextFixture {
 protected:
  FieldReading() {
    // Runs before each test, since the test framework builds a new fixture for each one.
    scene::registerStruct<Route>();
    scene::ComponentRegistry::instance().add<Guide>();
    scene::ComponentRegistry::instance().add<Counter>();
  }
};

TEST_F(FieldReading, PropertiesGetTheirReferencesResolved) {
  // Guide comes before Goal in the text, so neither "/Goal" nor "/Goal/Door" exists yet when its
  // properties are read.
  auto fault = load(R"({"objects": [
      {"name": "Guide", "components": [{"type": "Guide", "target": "/Goal", "route": {"label": "home", "place": "/Goal/Door"}}]},
      {"name": "Goal", "children": [{"name": "Door"}]}]})");
  ASSERT_FALSE(fault) << *fault;
  auto* guide = f.scene().find("Guide")->getComponent<Guide>();
  EXPECT_EQ(guide->target().get(), f.scene().find("Goal"));
  EXPECT_EQ(guide->route().label, "home");
  EXPECT_EQ(guide->route().place.get(), f.scene().find("Goal/Door"));
}

TEST_F(FieldReading, WholeNumbersBeyondSixtyThreeBitsAreReadExactlyOrRefused) {
  struct Case {
    const char* field;
    const char* number;
    const char* fault;  // nullptr: accepted
  };
  // The numbers sit on or just past the limits. 18446744073709551615 is 2^64 - 1 and fits only
  // "huge"; cut down to a signed type it would turn into -1. Likewise 4294967295 is 2^32 - 1, too
  // large for "small", and 18446744073709551614 cut to 32 bits would pass as a valid index.
  const Case cases[] = {
      {"huge", "18446744073709551615", nullptr},
      {"wide", "-9223372036854775808", nullptr},
      {"wide", "9223372036854775808", "number 9223372036854775808 is out of range"},
      {"wide", "18446744073709551615", "number 18446744073709551615 is out of range"},
      {"small", "18446744073709551615", "number 18446744073709551615 is out of range"},
      {"small", "4294967295", "number 4294967295 is out of range"},
      {"index", "18446744073709551614", "number 18446744073709551614 is out of range"},
      {"index", "-1", "number -1 is out of range"},
  };
  for (const Case& c : cases) {
    auto fault = load(std::string(R"({"objects": [{"name": "A", "components": [{"type": "Counter", ")") + c.field +
                      "\": " + c.number + "}]}]}");
    if (!c.fault) {
      // The message is evaluated only when the expectation fails, so the fault is read only when
      // there is one.
      EXPECT_FALSE(fault) << c.field << " " << c.number << ": " << *fault;
      continue;
    }
    ASSERT_TRUE(fault) << c.field << " " << c.number << " was accepted";
    // The fault names the file, then the path to the field, then the reason, as in "test.json:
    // /objects/0/components/0/small: number 4294967295 is out of range".
    EXPECT_EQ(*fault, std::string("test.json: /objects/0/components/0/") + c.field + ": " + c.fault);
  }
  // The loop only shows that the extremes are accepted. They are loaded again to compare the
  // stored values, because a detour through a double would round 2^64 - 1 up to 2^64.
  ASSERT_FALSE(load(R"({"objects": [{"name": "A", "components": [
      {"type": "Counter", "huge": 18446744073709551615, "wide": -9223372036854775808}]}]})"));
  auto* counter = f.scene().find("A")->getComponent<Counter>();
  EXPECT_EQ(counter->huge, std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(counter->wide, std::numeric_limits<std::int64_t>::min());
}

}  // namespace
