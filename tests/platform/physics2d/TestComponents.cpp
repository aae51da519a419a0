// What this test program registers before its tests run.
#include "tests/support/TestComponents.h"

#include "platform/physics2d/Physics2dComponents.h"

void testing_support::registerTestComponents(engine::scene::ComponentRegistry& registry) {
  engine::registerPhysics2dComponents(registry);
}
