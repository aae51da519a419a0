// What this test program registers before its tests run: what the programs register.
#include "tests/support/TestComponents.h"

#include "apps/AllComponents.h"

void testing_support::registerTestComponents(engine::scene::ComponentRegistry& registry) {
  registerAllComponents(registry);
}
