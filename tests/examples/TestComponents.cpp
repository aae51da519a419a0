// What this test program registers before its tests run.
#include "tests/support/TestComponents.h"

#include "examples/ExamplesComponents.h"

void testing_support::registerTestComponents(engine::scene::ComponentRegistry& registry) {
  DeziDUzadu::registerExamplesComponents(registry);
}
