// Small pieces of work for later: an action after a delay (repeated a number of times), an action
// every N frames, and a watch that tests a condition at an interval. Each runs as a frame routine
// on the scene's one Scheduler, so a scene change drops everything pending. Delays follow the
// scaled game clock.
//
//   hideTask = Scheduler::createTask([this] { hide(); }, displayTime, 1);
//   if (hideTask) Scheduler::endTask(hideTask);
#pragma once

#include <functional>

#include "platform/core/Routine.h"
#include "tween/SceneSingleton.h"

namespace DeziDUzadu {

class Scheduler : public SceneSingleton<Scheduler> {
 public:
  using Action = std::function<void()>;
  using Condition = std::function<bool()>;

  // Runs `task` NumberOfExecutions times, `interval` seconds apart, the first run one interval from
  // now; a negative count repeats for as long as the scheduler lives, 0 schedules nothing (empty handle).
  static engine::RoutineHandle createTask(Action task, float interval, int NumberOfExecutions);
  // Runs `Task` on every frameAmount-th frame from now; below 1, never.
  static engine::RoutineHandle everyOtherFrame(Action Task, int frameAmount);
  // Tests `condition` after each full interval (never at the call) and runs `callbackWhenTrue`
  // when it holds; with endWhenTrue the watch ends after its first success.
  static engine::RoutineHandle createWatchTask(Condition condition, Action callbackWhenTrue, float interval,
                                               bool endWhenTrue);
  // Stops the task, whichever repetition it has reached. An empty handle, or one whose task is
  // over, is ignored (and makes no scheduler).
  static void endTask(engine::RoutineHandle cor);

 private:
  static engine::Routine timedTask(Action task, engine::WaitForSeconds wait, int executionsDue);
  static engine::Routine frameTask(Action task, int frameAmount);
  static engine::Routine watchTask(Condition condition, Action callbackWhenTrue, engine::WaitForSeconds wait,
                                   bool endWhenTrue);
};

}  // namespace DeziDUzadu
