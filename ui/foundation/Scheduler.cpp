#include "ui/foundation/Scheduler.h"

#include <cstdint>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"

namespace DeziDUzadu {

// Each task is one routine that loops, rather than a chain in which every repetition starts the
// next one: the waits are queued at the same moments either way, so the timing is the same, and
// the handle that the create call returned keeps naming the task, so endTask stops it at any
// repetition. An action that throws ends its task, as no further repetition is reached.

engine::RoutineHandle Scheduler::createTask(Action task, float interval, int NumberOfExecutions) {
  if (NumberOfExecutions == 0) return {};
  return instance().startRoutine(timedTask(std::move(task), engine::WaitForSeconds{interval}, NumberOfExecutions));
}

engine::RoutineHandle Scheduler::everyOtherFrame(Action Task, int frameAmount) {
  return instance().startRoutine(frameTask(std::move(Task), frameAmount));
}

engine::RoutineHandle Scheduler::createWatchTask(Condition condition, Action callbackWhenTrue, float interval,
                                                 bool endWhenTrue) {
  return instance().startRoutine(
      watchTask(std::move(condition), std::move(callbackWhenTrue), engine::WaitForSeconds{interval}, endWhenTrue));
}

void Scheduler::endTask(engine::RoutineHandle cor) {
  if (!cor.running()) return;
  instance().stopRoutine(cor);
}

engine::Routine Scheduler::timedTask(Action task, engine::WaitForSeconds wait, int executionsDue) {
  for (;;) {
    co_await wait;
    task();
    // A negative count never reaches the end, so it is left as it is.
    if (executionsDue > 0 && --executionsDue == 0) co_return;
  }
}

engine::Routine Scheduler::frameTask(Action task, int frameAmount) {
  int framesToWait = frameAmount;
  for (;;) {
    // A next-frame wait begun during an update is resumed later in that same frame; the count is
    // of frames, so such a resumption waits once more.
    const std::uint64_t frame = engine::Time::frameCount();
    do co_await engine::WaitForNextFrame{};
    while (engine::Time::frameCount() == frame);
    if (framesToWait == 1) {
      task();
      framesToWait = frameAmount;
    } else if (framesToWait > 1) {
      --framesToWait;
    }
  }
}

engine::Routine Scheduler::watchTask(Condition condition, Action callbackWhenTrue, engine::WaitForSeconds wait,
                                     bool endWhenTrue) {
  for (;;) {
    co_await wait;
    if (!condition()) continue;
    callbackWhenTrue();
    if (endWhenTrue) co_return;
  }
}

}  // namespace DeziDUzadu
