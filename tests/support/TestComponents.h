// The scene-file types a test program registers before its tests run: the libraries it tests.
// Each program that reads scenes defines this once (TestComponents.cpp in its folder), and the entry
// of tests/support/ComponentsMain.cpp calls it; components that only one test uses are added by
// that test's fixture.
#pragma once

#include "platform/scene/Describe.h"

namespace testing_support {
void registerTestComponents(engine::scene::ComponentRegistry& registry);
}  // namespace testing_support
