// What this test program registers before its tests run.
#include "tests/support/TestComponents.h"

#include "tween/TweenComponents.h"

void testing_support::registerTestComponents(engine::scene::ComponentRegistry& registry) {
  DeziDUzadu::registerTweenComponents(registry);
}
