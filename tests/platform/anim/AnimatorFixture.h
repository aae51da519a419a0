// An engine with the animation phase and an empty scene, and animators made from controller
// documents written in the test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/anim/AnimationService.h"
#include "platform/anim/Animator.h"
#include "tests/support/EngineFixture.h"

class AnimatorFixture : public ::testing::Test {
 protected:
  AnimatorFixture() {
    engine::installAnimation(f.engine());
    f.load([](engine::Scene&) {});
  }

  static std::shared_ptr<const engine::AnimatorController> controller(const std::string& document) {
    auto c = engine::readAnimatorController(document, "test.json");
    EXPECT_TRUE(c) << c.fault().message();
    return c ? *c : nullptr;
  }
  engine::Animator& animator(const std::string& document, const char* name = "Panel") {
    auto& a = f.scene().createObject(name).addComponent<engine::Animator>();
    a.setController(controller(document));
    return a;
  }
  // The name of the state playing, among the names the tests use.
  static std::string playing(const engine::Animator& a) {
    for (const char* n : {"A", "B", "C", "Hidden", "Shown", "Normal", "Highlighted"})
      if (a.getCurrentAnimatorStateInfo().isName(n)) return n;
    return "?";
  }

  testing_support::EngineFixture f;
};
