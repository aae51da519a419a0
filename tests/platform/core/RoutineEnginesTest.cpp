// Routines of two engines alive at once, as tests and tools have them: a routine's waits, errors and
// children belong to the runner that resumes it, whichever engine is newest.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

struct EngineHost : Component {};

// The load callback has run by the time load returns, so the pointer is set before it is
// dereferenced.
EngineHost& loadEngineHost(testing_support::EngineFixture& f) {
  EngineHost* host = nullptr;
  f.load([&](Scene& s) { host = &s.createObject("EngineHost").addComponent<EngineHost>(); });
  return *host;
}

TEST(RoutinesOfTwoEngines, EachRunnerResumesItsOwnRoutinesEvenWhenOneStepsTheOtherOrOutlivesIt) {
  testing_support::EngineFixture older;
  EngineHost& oldHost = loadEngineHost(older);
  // Held by pointer so that the newer engine can be destroyed in the middle of the test while the
  // older one goes on.
  auto newer = std::make_unique<testing_support::EngineFixture>();
  EngineHost& newHost = loadEngineHost(*newer);
  RoutineRunner& runner = older.engine().routines();

  auto early = []() -> Routine {
    throw std::out_of_range("early");
    // Not reached, but a co_return is what makes this lambda a coroutine.
    co_return;
  };
  EXPECT_THROW(runner.start(early(), &oldHost), std::out_of_range) << "the error reaches the older engine's caller";

  std::vector<std::string> steps;
  int newTicks = 0;
  auto ticker = [&]() -> Routine {
    for (;;) {
      co_await WaitForNextFrame{};
      ++newTicks;
    }
  };
  auto child = [&]() -> Routine {
    co_await WaitForEndOfFrame{};
    steps.push_back("child");
  };
  auto body = [&]() -> Routine {
    co_await WaitForNextFrame{};
    steps.push_back("next");
    // The nested frame resumes the ticker in the middle of this body. The wait on the next line
    // must still be queued with the older runner, or "end" would be missing from this frame.
    newer->frame();  // the newer engine's passes run inside this routine
    co_await WaitForEndOfFrame{};
    steps.push_back("end");
    co_await WaitForSeconds{0};
    steps.push_back("seconds");
    co_await child();
    throw std::runtime_error("late");
  };
  newer->engine().routines().start(ticker(), &newHost);
  RoutineHandle h = runner.start(body(), &oldHost);

  // The start ran the body to its first wait. This frame pushes "next", steps the newer engine
  // once, then pushes "end" in its end-of-frame pass; the zero-second wait holds the rest back.
  older.frame();
  EXPECT_EQ(steps, (std::vector<std::string>{"next", "end"}));
  EXPECT_EQ(newTicks, 1);
  EXPECT_EQ(runner.runningCount(), 1u);
  EXPECT_EQ(newer->engine().routines().runningCount(), 1u);

  // Destroying the newer engine must leave the older one's waits intact. The next frame ends the
  // zero-second wait, runs the child to its end-of-frame wait and past it, and then meets the late
  // error.
  newer.reset();
  older.frame();
  EXPECT_EQ(steps, (std::vector<std::string>{"next", "end", "seconds", "child"}));
  EXPECT_TRUE(older.log().contains("Routine stopped by an error: late"));
  EXPECT_FALSE(runner.running(h));
  EXPECT_EQ(runner.runningCount(), 0u);
}

}  // namespace
