// The user-interface fixture (tests/support/UiFixture.h) as a test, with animation installed
// and frames of 1/64 s: exact in binary, so timed ends fall on exact frames.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/anim/AnimationService.h"
#include "platform/core/SceneObject.h"
#include "tests/support/UiFixture.h"

namespace DeziDUzadu {

class UiSceneFixture : public ::testing::Test, public ui_test::UiFixture {
 protected:
  static constexpr double dt = 1.0 / 64;

  UiSceneFixture() {
    step = dt;
    engine::installAnimation(f.engine());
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

  void seconds(double s) { frames(static_cast<int>(std::lround(s / dt))); }
};

}  // namespace DeziDUzadu
