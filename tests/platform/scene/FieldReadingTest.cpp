/*
 * Reads JSON values into fields and properties, and checks references behind setters and whole
 * numbers at the ends of their ranges. The describe functions tie the names in the JSON to
 * members, and the fixture registers the types before a test loads its scene text. One test goes
 * straight to the value codec without a scene, where the number's type alone sets the limit;
 * loaded scenes add the narrower limit of a million.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/scene/ReadContext.h"
#include "platform/scene/Registry.h"
#include "platform/scene/SceneLoader.h"
#include "tests/support/SceneTextFixture.h"

using namespace engine;

namespace {

// Holds a reference inside a struct, so resolving has to reach into the value of a property and
// not just the property itself.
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
  // The reader is handed a getter and a setter but no address of the member, so a resolved
  // reference can enter the component only through the setter.
  t.property("target", &Guide::target, &Guide::setTarget);
  t.property("route", &Guide::route, &Guide::setRoute);
}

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
  // Runs anew for each test of the fixture, so the same types are registered repeatedly within one
  // program.
  FieldReading() {
    scene::registerStruct<Route>();
    scene::ComponentRegistry::instance().add<Guide>();
    scene::ComponentRegistry::instance().add<Counter>();
  }
};

TEST_F(FieldReading, PropertiesGetTheirReferencesResolved) {
  // Guide stands before Goal and names both it and its child. Neither exists when Guide is read,
  // so the references must wait for the rest of the scene.
  auto fault = load(R"({"objects": [
      {"name": "Guide", "components": [{"type": "Guide", "target": "/Goal", "route": {"label": "home", "place": "/Goal/Door"}}]},
      {"name": "Goal", "children": [{"name": "Door"}]}]})");
  ASSERT_FALSE(fault) << fault.message();
  auto* guide = f.scene().find("Guide")->getComponent<Guide>();
  EXPECT_EQ(guide->target().get(), f.scene().find("Goal"));
  // Setting the route with its resolved place must not lose the label that was read earlier.
  EXPECT_EQ(guide->route().label, "home");
  EXPECT_EQ(guide->route().place.get(), f.scene().find("Goal/Door"));
}

// The fault of reading `number` as a T without a scene's limit, as settings files are read.
template <class T>
std::optional<std::string> readUnlimited(const char* number, T& out) {
  scene::ReadContext ctx(nullptr);
  // No value means the read succeeded, which is why the accepted numbers below are checked with
  // EXPECT_FALSE.
  if (scene::ValueCodec<T>::read(scene::Json::parse(number), out, ctx)) return std::nullopt;
  return ctx.error();
}

TEST(WholeNumbers, BeyondSixtyThreeBitsAreReadExactlyOrRefused) {
  std::uint64_t huge = 0;
  std::int64_t wide = 0;
  int small = 0;
  std::uint32_t index = 0;
  // The largest 64-bit unsigned number, which a double could not hold exactly; a detour through
  // one would change it.
  EXPECT_FALSE(readUnlimited("18446744073709551615", huge));
  EXPECT_EQ(huge, std::numeric_limits<std::uint64_t>::max());
  EXPECT_FALSE(readUnlimited("-9223372036854775808", wide));
  EXPECT_EQ(wide, std::numeric_limits<std::int64_t>::min());
  // One more than the largest signed 64-bit value; a plain conversion would wrap it to the lowest
  // negative one.
  EXPECT_EQ(readUnlimited("9223372036854775808", wide), "/: number 9223372036854775808 is out of range");
  EXPECT_EQ(readUnlimited("18446744073709551615", wide), "/: number 18446744073709551615 is out of range");
  EXPECT_EQ(readUnlimited("18446744073709551615", small), "/: number 18446744073709551615 is out of range");
  // Cut to 32 bits this would turn into -1, so the range has to be checked before narrowing. The
  // next number would likewise pass as 4294967294.
  EXPECT_EQ(readUnlimited("4294967295", small), "/: number 4294967295 is out of range");
  EXPECT_EQ(readUnlimited("18446744073709551614", index), "/: number 18446744073709551614 is out of range");
  EXPECT_EQ(readUnlimited("-1", index), "/: number -1 is out of range");
}

// A scene's numbers lie within a million of zero, whatever their type could hold.
TEST_F(FieldReading, SceneNumbersBeyondAMillionAreRefused) {
  struct Case {
    const char* field;
    const char* number;
    const char* fault;  // nullptr: accepted
  };
  // A million itself is accepted on either side of zero and 1000001 is not. For the unsigned field
  // the lower limit in the message is 0.
  const Case cases[] = {
      {"small", "1000000", nullptr},
      {"wide", "-1000000", nullptr},
      {"small", "1000001", "number 1000001 is out of range (-1000000 to 1000000)"},
      {"small", "2000000000", "number 2000000000 is out of range (-1000000 to 1000000)"},
      {"wide", "-9223372036854775808", "number -9223372036854775808 is out of range (-1000000 to 1000000)"},
      {"huge", "18446744073709551615", "number 18446744073709551615 is out of range (0 to 1000000)"},
  };
  for (const Case& c : cases) {
    auto fault = load(std::string(R"({"objects": [{"name": "A", "components": [{"type": "Counter", ")") + c.field +
                      "\": " + c.number + "}]}]}");
    if (!c.fault) {
      EXPECT_FALSE(fault) << c.field << " " << c.number << ": " << fault.message();
      // An accepted number leaves no message to compare.
      continue;
    }
    ASSERT_TRUE(fault) << c.field << " " << c.number << " was accepted";
    EXPECT_EQ(fault.message(), std::string("test.json: /objects/0/components/0/") + c.field + ": " + c.fault);
  }
  // A float can hold 3e38, so it is the scene's limit that refuses it. The path goes down to the
  // element of the array.
  auto fault = load(R"({"objects": [{"name": "A", "scale": [3e38, 1, 1]}]})");
  ASSERT_TRUE(fault);
  EXPECT_EQ(fault.message(), "test.json: /objects/0/scale/0: number 3e+38 is out of range (-1000000 to 1000000)");
}

}  // namespace
