// Scenes from scene-file text on a screen-sized canvas (1080 × 1920, one unit per pixel) with the
// user interface and animation installed, and swipes with the injected mouse.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/anim/AnimationService.h"
#include "tests/support/SceneTextFixture.h"
#include "tests/support/UiFixture.h"

namespace pages_test {

using engine::Vec2;
using engine::Vec3;

// `text` with each "@NAME@" replaced.
inline std::string fill(std::string text, const std::vector<std::pair<std::string, std::string>>& values) {
  for (const auto& [name, value] : values)
    for (std::size_t at; (at = text.find("@" + name + "@")) != std::string::npos;)
      text.replace(at, name.size() + 2, value);
  return text;
}

class UiSceneTest : public ::testing::Test {
 protected:
  UiSceneTest() { engine::installAnimation(ui.f.engine()); }

  void load(const std::string& text) {
    const engine::Fault fault = testing_support::loadText(ui.f, text, "pages.json");
    ASSERT_FALSE(fault) << fault.message();
    ui.frame();
  }
  engine::SceneObject& object(const std::string& path) {
    engine::SceneObject* found = ui.f.scene().find(path);
    EXPECT_TRUE(found) << path;
    return *found;
  }
  template <class T>
  T& component(const std::string& path) {
    return *object(path).getComponent<T>();
  }
  Vec3 position(const std::string& path) { return object(path).transform().position(); }

  // Presses at `from`, starts the drag with a few pixels in the direction of `offset` (along x when
  // it is zero), moves the object by `offset` and releases there.
  void swipe(Vec2 from, Vec2 offset) {
    const Vec2 grip = from + (offset.length() > 0 ? offset.normalized() : Vec2{1, 0}) * 20;
    ui.press(from);
    ui.moveTo(grip);
    ui.moveTo(grip + offset);
    ui.release(grip + offset);
  }
  void seconds(float s) { ui.frames(static_cast<int>(s * 60 + 0.5f)); }

  ui_test::UiFixture ui;
};

}  // namespace pages_test
