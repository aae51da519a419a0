// A test that builds its scene from scene-file text, as the loader reads files.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/scene/SceneLoader.h"
#include "tests/support/EngineFixture.h"

namespace testing_support {

// Loads `text`, read as the file `file`, as the active scene of `f`; the fault, if it was refused.
inline engine::Fault loadText(EngineFixture& f, const std::string& text, const std::string& file = "test.json") {
  engine::Fault fault;
  f.load([&](engine::Scene& s) { fault = engine::scene::loadSceneText(s, text, file); });
  return fault;
}

class SceneTextFixture : public ::testing::Test {
 protected:
  engine::Fault load(const std::string& text) { return loadText(f, text); }
  EngineFixture f;
};

}  // namespace testing_support
