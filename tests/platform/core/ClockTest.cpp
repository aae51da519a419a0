/*
 * Runs a single half-second frame at half time scale and compares the scaled and unscaled clocks.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

TEST(Clock, AStallCapsTheGameStepButTheRealClockKeepsTheRealTime) {
  testing_support::EngineFixture f;
  f.load([](Scene&) {});
  Time::setTimeScale(0.5f);
  // 0.5 s exceeds the cap of 1/3 s, so game time advances 1/3 * 0.5, about 0.167 s.
  f.frame(0.5);
  const Clock& c = f.engine().clock();
  EXPECT_DOUBLE_EQ(c.unscaledDeltaTime, 0.5) << "the real time since the previous frame";
  EXPECT_DOUBLE_EQ(c.unscaledTime, 0.5);
  EXPECT_DOUBLE_EQ(c.deltaTime, (1.0 / 3) * 0.5) << "the game step is capped at a third of a second, then scaled";
  EXPECT_DOUBLE_EQ(c.time, (1.0 / 3) * 0.5);
}

}  // namespace
