// A headless engine with the user interface and animation installed, a scene with one
// screen-sized canvas, and frames of 1/64 s: exact in binary, so timed ends fall on exact frames.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "platform/anim/AnimationService.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"
#include "tests/support/EngineFixture.h"

namespace DeziDUzadu {

class UiSceneFixture : public ::testing::Test {
 protected:
  static constexpr double dt = 1.0 / 64;

  UiSceneFixture() {
    engine::ui::installUi(f.engine());
    engine::installAnimation(f.engine());
  }

  void load(const std::function<void(engine::Scene&)>& build) {
    f.load([&](engine::Scene& s) {
      canvas = &s.createObject("Canvas");
      canvas->makeRect();
      canvas->addComponent<engine::ui::Canvas>();
      build(s);
    });
  }
  // A user-interface object stretched over its parent (the canvas when none is given).
  // Also while the scene is being built, before it is the engine's scene.
  engine::SceneObject& panel(const std::string& name, engine::SceneObject* parent = nullptr) {
    if (!parent) parent = canvas;
    engine::SceneObject& o = parent->scene().createObject(name, parent);
    engine::RectTransform& r = o.makeRect();
    r.setAnchors({0, 0}, {1, 1});
    r.setSizeDelta({0, 0});
    return o;
  }

  void frames(int n) { f.frames(n, dt); }
  void seconds(double s) { frames(static_cast<int>(std::lround(s / dt))); }
  void tap(engine::KeyCode key) {
    f.engine().input().pressKey(key);
    frames(1);
    f.engine().input().releaseKey(key);
    frames(1);
  }
  void click(engine::Vec2 point) {
    f.engine().input().moveMouse(point);
    f.engine().input().pressMouse(0);
    frames(1);
    f.engine().input().releaseMouse(0);
    frames(1);
  }

  testing_support::EngineFixture f;
  engine::SceneObject* canvas = nullptr;
};

}  // namespace DeziDUzadu
