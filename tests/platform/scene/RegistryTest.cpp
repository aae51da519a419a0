/*
 * Checks how a ComponentRegistry treats repeated names. Each test fills a registry of its own with
 * local component types, then looks them up by unqualified name. Adding the same type twice is
 * harmless, while a different type under a taken name throws and leaves the first entry in place.
 */
#include "platform/scene/Registry.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/core/Component.h"

namespace {

namespace orchard {
struct Apple : engine::Component {
  static void describe(engine::scene::TypeBuilder<Apple>& t) { t.field("ripeness", &Apple::ripeness); }
  float ripeness = 0;
};
}  // namespace orchard

namespace gallery {
// Differs from the other Apple only by namespace, which the registered name 'Apple' leaves out, so
// the two collide.
struct Apple : engine::Component {};
}  // namespace gallery

TEST(ComponentRegistry, AddingATypeAgainChangesNothing) {
  engine::scene::ComponentRegistry registry;
  registry.add<orchard::Apple>();
  registry.add<orchard::Apple>();
  const engine::ComponentType* type = registry.find("Apple");
  ASSERT_TRUE(type);
  EXPECT_EQ(type, &engine::componentType<orchard::Apple>());
  EXPECT_EQ(type->fields.size(), 1u);  // described once
  EXPECT_TRUE(registry.findField(*type, "ripeness"));
}

TEST(ComponentRegistry, ASecondTypeOfTheSameNameIsRefusedNamingBoth) {
  engine::scene::ComponentRegistry registry;
  registry.add<orchard::Apple>();
  try {
    registry.add<gallery::Apple>();
    FAIL() << "the second Apple was accepted";
  } catch (const std::logic_error& e) {
    // The whole message is compared, so the order counts too: the type already registered comes
    // first, the refused one second.
    EXPECT_EQ(std::string(e.what()),
              "component name 'Apple' is registered twice: by (anonymous namespace)::orchard::Apple and by "
              "(anonymous namespace)::gallery::Apple");
  }
  EXPECT_EQ(registry.find("Apple"), &engine::componentType<orchard::Apple>());  // the first stays
  EXPECT_EQ(registry.all().size(), 1u);
}

}  // namespace
