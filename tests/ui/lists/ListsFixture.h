// Helpers of the list tests: the user-interface fixture, scene-set fields written as a scene
// file writes them (tests/support/SceneFields.h), and counters of scene events.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/core/SceneEvent.h"
#include "tests/support/SceneFields.h"
#include "tests/support/UiFixture.h"

namespace lists_test {

using namespace engine;
using namespace engine::ui;
using ui_test::UiFixture;

using testing_support::setSceneFields;

// How often a scene event was raised.
struct Count {
  explicit Count(SceneEvent<>& event) {
    event.addListener([this] { ++times; });
  }
  Count(const Count&) = delete;
  int times = 0;
};

}  // namespace lists_test
