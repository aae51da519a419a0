// Helpers of the text and widget tests: a headless engine with the user interface and animation,
// a scene with one screen-sized canvas, frames of 0.01 s (the delays of these components are
// whole numbers of frames), scene-set fields written as a scene file writes them, and a recorder
// of what a label shows frame after frame.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/anim/AnimationService.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SceneFields.h"
#include "tests/support/SceneTextFixture.h"
#include "tests/support/UiFixture.h"

namespace text_test {

using namespace engine;
using namespace engine::ui;
using testing_support::setSceneFields;

// What a label showed and the frame from which on it showed it.
struct Shown {
  int frame;
  std::string text;
};

class TextFixture : public ::testing::Test {
 protected:
  static constexpr double dt = 0.01;

  TextFixture() {
    installUi(f.engine());
    installAnimation(f.engine());
  }

  // A scene with one canvas, which `build` fills; the components wake once it returns.
  void load(const std::function<void(Scene&)>& build) {
    f.load([&](Scene& s) {
      scene = &s;
      canvas = &s.createObject("Canvas");
      canvas->makeRect();
      canvas->addComponent<Canvas>();
      build(s);
    });
  }
  void loadFile(const char* json) {
    const engine::Fault fault = testing_support::loadText(f, json);
    scene = &f.scene();
    ASSERT_FALSE(fault) << fault.message();
  }

  SceneObject& box(const std::string& name, Rect area, SceneObject* parent = nullptr) {
    return ui_test::placeBox(*scene, name, parent ? parent : canvas, area);
  }
  Text& label(const std::string& name, const std::string& text) {
    Text& t = box(name, {0, 0, 400, 50}).addComponent<Text>();
    t.setText(text);
    return t;
  }

  void frames(int n) { f.frames(n, dt); }

  // What `text` shows now (frame 0) and each change over the next `count` frames.
  std::vector<Shown> record(const Text& text, int count) {
    std::vector<Shown> shown{{0, text.text()}};
    for (int frame = 1; frame <= count; ++frame) {
      frames(1);
      if (text.text() != shown.back().text) shown.push_back({frame, text.text()});
    }
    return shown;
  }
  // What `text` shows now and after each further `every` frames, `count` texts in all.
  std::vector<std::string> sample(const Text& text, int every, int count) {
    std::vector<std::string> out{text.text()};
    while (static_cast<int>(out.size()) < count) {
      frames(every);
      out.push_back(text.text());
    }
    return out;
  }
  static std::vector<std::string> texts(const std::vector<Shown>& shown) {
    std::vector<std::string> out;
    for (const Shown& s : shown) out.push_back(s.text);
    return out;
  }
  // Frames between one change and the next.
  static std::vector<int> gaps(const std::vector<Shown>& shown) {
    std::vector<int> out;
    for (std::size_t i = 1; i < shown.size(); ++i) out.push_back(shown[i].frame - shown[i - 1].frame);
    return out;
  }

  testing_support::EngineFixture f;
  Scene* scene = nullptr;  // the loaded scene (also while it is being built)
  SceneObject* canvas = nullptr;
};

}  // namespace text_test
