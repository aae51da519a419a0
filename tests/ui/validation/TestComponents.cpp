// What this test program registers before its tests run.
#include "tests/support/TestComponents.h"

#include "ui/validation/ValidationComponents.h"

void testing_support::registerTestComponents(engine::scene::ComponentRegistry& registry) {
  DeziDUzadu::registerUiValidationComponents(registry);
}
