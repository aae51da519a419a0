// A test that builds its scene from scene-file text, as the loader reads files.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/scene/SceneLoader.h"
#include "tests/support/EngineFixture.h"

namespace testing_support {

class SceneTextFixture : public ::testing::Test {
 protected:
  // Loads `text` as the active scene; the fault, if it was refused.
  engine::Fault load(const std::string& text) {
    engine::Fault fault;
    f.load([&](engine::Scene& s) { fault = engine::scene::loadSceneText(s, text, "test.json"); });
    return fault;
  }
  EngineFixture f;
};

}  // namespace testing_support
