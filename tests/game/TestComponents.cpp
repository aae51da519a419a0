// What this test program registers before its tests run.
#include "tests/support/TestComponents.h"

#include "game/GameComponents.h"

void testing_support::registerTestComponents(engine::scene::ComponentRegistry& registry) {
  rebound::registerGameComponents(registry);
}
