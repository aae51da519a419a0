// What this test program registers before its tests run: the toolkit's one call, alone.
#include "tests/support/TestComponents.h"

#include "ui/toolkit/Toolkit.h"

void testing_support::registerTestComponents(engine::scene::ComponentRegistry& registry) {
  DeziDUzadu::registerToolkit(registry);
}
