// The entry of a test program that reads scenes: its components are registered, then its tests run.
#include <gtest/gtest.h>

#include "platform/scene/Registry.h"
#include "tests/support/TestComponents.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing_support::registerTestComponents(engine::scene::ComponentRegistry::instance());
  return RUN_ALL_TESTS();
}
