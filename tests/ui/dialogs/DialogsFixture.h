// A headless engine with the user interface and animation installed, a scene from a file, an
// inline document or code, the mouse, and the state of a dialog's show parameter.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/anim/AnimationService.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/UiSystem.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SceneTextFixture.h"
#include "ui/dialogs/IModal.h"

namespace DeziDUzadu::dialogs_test {

using engine::Scene;
using engine::SceneObject;
using engine::Vec2;

class DialogsFixture : public ::testing::Test {
 protected:
  static constexpr double dt = 0.125;  // exact in binary, so timed hides end on exact frames

  DialogsFixture() {
    engine::ui::installUi(f.engine());
    engine::installAnimation(f.engine());
  }

  // The scene of the templates file, or of an inline document; then one frame, so that the
  // canvas has its size.
  void loadTemplates() {
    load([](Scene& s) { return engine::scene::loadSceneFile(s, "scenes/templates/Dialogs.json"); });
  }
  void loadText(const std::string& document) { settle(testing_support::loadText(f, document)); }

  SceneObject& find(const std::string& path) {
    SceneObject* o = f.scene().find(path);
    EXPECT_TRUE(o) << path;
    return *o;
  }
  static bool shown(const IModal& dialog) {
    return dialog.modalObject()->getComponent<engine::Animator>()->getBool("show");
  }

  // The pointer at the middle of an object's rectangle (or at a point), one frame each.
  static Vec2 middleOf(const SceneObject& o) {
    auto corners = o.rectTransform()->worldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }
  void moveTo(Vec2 p) {
    f.engine().input().moveMouse(p);
    f.frame();
  }
  void click(const SceneObject& o) {
    moveTo(middleOf(o));
    f.engine().input().pressMouse(0);
    f.frame();
    f.engine().input().releaseMouse(0);
    f.frame();
  }

  testing_support::EngineFixture f;

 private:
  void load(const std::function<engine::Fault(Scene&)>& read) {
    engine::Fault fault;
    f.load([&](Scene& s) { fault = read(s); });
    settle(fault);
  }
  void settle(const engine::Fault& fault) {
    ASSERT_FALSE(fault) << fault.message();
    f.frame(dt);
  }
};

}  // namespace DeziDUzadu::dialogs_test
