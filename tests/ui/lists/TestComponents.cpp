// What this test program registers before its tests run.
#include "tests/support/TestComponents.h"

#include "ui/lists/ListsComponents.h"

void testing_support::registerTestComponents(engine::scene::ComponentRegistry& registry) {
  DeziDUzadu::registerUiListsComponents(registry);
}
