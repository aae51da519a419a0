// What this test program registers before its tests run.
#include "tests/support/TestComponents.h"

#include "platform/anim/AnimComponents.h"

void testing_support::registerTestComponents(engine::scene::ComponentRegistry& registry) {
  engine::registerAnimComponents(registry);
}
