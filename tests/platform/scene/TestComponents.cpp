// What this test program registers before its tests run.
#include "tests/support/TestComponents.h"

#include "platform/scene/CoreComponents.h"

void testing_support::registerTestComponents(engine::scene::ComponentRegistry& registry) {
  engine::scene::registerCoreComponents(registry);
}
