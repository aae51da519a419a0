// EasingTest: the repeating eased float, and the same movement by shortcut (A) and by hand (B),
// by key or by a finger on the scene's tiles.
#include "examples/EasingTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Input.h"
#include "tween/Easing.h"
#include "tests/examples/ExampleHarness.h"

namespace examples_test {
namespace {

using DeziDUzadu::Easing;
using DeziDUzadu::EasingTest;
using DeziDUzadu::EasingTypes;

EasingTest& easingTest(Harness& h) {
  EasingTest* test = nullptr;
  h.build([&](Scene& s) { test = &s.createObject("Puck").addComponent<EasingTest>(); });
  return *test;
}

TEST(EasingTest, EasesTheFloatQuarticInFromZeroTowardsTwoEveryTwoSeconds) {
  Harness h;
  EasingTest& test = easingTest(h);
  // Quarter-second frames keep the clock exact.
  struct Moment {
    int frames;
    float seconds;  // into the period
  };
  const Moment moments[] = {{1, 0.25f}, {4, 1.0f}, {7, 1.75f}, {8, 0}, {9, 0.25f}, {12, 1.0f}, {16, 0}};
  int frames = 0;
  for (const Moment& m : moments) {
    h.steps(m.frames - frames, 0.25);
    frames = m.frames;
    EXPECT_FLOAT_EQ(test.MyEasedFloat, Easing::QuarticIn(0, 2, m.seconds / 2)) << "after " << frames << " frames";
  }
  EXPECT_FLOAT_EQ(Easing::QuarticIn(0, 2, 0.5f), 0.125f);
}

// The object's x in each frame after the key, which goes down in the first one.
std::vector<float> movementAfter(KeyCode key) {
  Harness h;
  EasingTest& test = easingTest(h);
  test.destinationPosition = {300, 120, 0};
  test.easing = EasingTypes::QuadraticOut;
  h.engine().input().pressKey(key);
  std::vector<float> xs;
  for (int frame = 0; frame < 9; ++frame) {
    h.step(0.25);
    h.engine().input().releaseKey(key);
    xs.push_back(test.transform().position().x);
  }
  EXPECT_FLOAT_EQ(test.transform().position().y, 120);
  EXPECT_TRUE(h.logLines().empty());
  return xs;
}

TEST(EasingTest, KeysAAndBMoveTheObjectTheSameWayToTheDestination) {
  const std::vector<float> shortcut = movementAfter(KeyCode::A);
  const std::vector<float> byHand = movementAfter(KeyCode::B);
  ASSERT_EQ(shortcut.size(), byHand.size());
  for (std::size_t i = 0; i < shortcut.size(); ++i) EXPECT_FLOAT_EQ(shortcut[i], byHand[i]) << "frame " << i;
  EXPECT_FLOAT_EQ(shortcut.back(), 300) << "two seconds of quarter-second frames";
  EXPECT_GT(shortcut[3], 150) << "quadratic-out is past the half way at the half time";
  EXPECT_LT(shortcut[3], 300);
}

TEST(EasingTest, ANewKeyStopsTheRunningMovement) {
  Harness h;
  EasingTest& test = easingTest(h);
  test.destinationPosition = {400, 0, 0};
  h.key(KeyCode::A);
  h.steps(10);
  // A short second movement, which ends while the first one would still run.
  test.animationtime = 0.25f;
  test.destinationPosition = {0, 200, 0};
  h.key(KeyCode::B);
  h.steps(60);
  EXPECT_FLOAT_EQ(test.transform().position().x, 0) << "the first movement no longer pulls to the right";
  EXPECT_FLOAT_EQ(test.transform().position().y, 200);
}

// A finger's tap on the middle of `object`, over two frames.
void tap(Harness& h, const SceneObject& object) {
  h.engine().input().touchDown(0, screenCenterOf(object));
  h.step();
  h.engine().input().touchUp(0, screenCenterOf(object));
  h.step();
}

// On the screen of every window shape, the destination is where the scene draws the ring.
TEST(EasingTest, TheScenesTilesMoveThePuckIntoTheRingAsTheKeysDo) {
  for (const Vec2 window : {Vec2{}, Vec2{390, 844}, Vec2{360, 800}, Vec2{844, 390}}) {
    for (const char* tile : {"Canvas/Stage/KeyA", "Canvas/Stage/KeyB"}) {
      SCOPED_TRACE(std::string(tile) + " in a window of " + std::to_string(window.x) + " x " + std::to_string(window.y));
      Harness h;
      if (window.x > 0) h.setWindow(window);
      ASSERT_TRUE(h.load("assets/scenes/EasingTween.json"));
      h.step();
      Transform& puck = part(h, "Canvas/Stage/Puck").transform();
      const Vec3 start = puck.position();
      const Vec2 ring = screenCenterOf(part(h, "Canvas/Stage/Goal"));
      tap(h, part(h, tile));
      h.steps(6);
      EXPECT_GT(puck.position().x, start.x + 1) << "the movement starts";
      h.steps(150);  // past its two seconds
      EXPECT_NEAR(puck.position().x, ring.x, 0.01);
      EXPECT_NEAR(puck.position().y, ring.y, 0.01);
      EXPECT_TRUE(h.logLines().empty());
    }
  }
}

}  // namespace
}  // namespace examples_test
