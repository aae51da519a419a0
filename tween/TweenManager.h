// Runs tweens: every running tween is one packed record of the scene's manager, and one routine of
// the manager steps them all at the end of each frame, in start order: it advances each by its
// clock's frame time, pushes the eased value through its setter and calls it complete once its
// time is used up. All tweens run on this one component, so destroying it (a scene change) stops
// every tween.
//
//   auto fade = std::make_shared<Tween>(setAlpha, 1.0f, 0.0f, 0.25f, EasingTypes::QuadraticOut);
//   RoutineHandle h = TweenManager::instance().playTween(fade);
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/core/RoutineRunner.h"
#include "tween/SceneSingleton.h"
#include "tween/Tween.h"
#include "tween/TweenRecords.h"

namespace DeziDUzadu {

class TweenManager : public SceneSingleton<TweenManager>, private engine::TaskListener {
 public:
  // Starts `t`; its first step runs before this returns. For a repeating tween the handle names
  // the first cycle only. A repeating tween must have a length above 0 (std::invalid_argument),
  // and a type outside the five kinds throws std::out_of_range.
  engine::RoutineHandle playTween(const std::shared_ptr<Tween>& t);
  // The stopped tween gets no further step, callback or repeat; its target keeps its last value.
  // A handle of another component's routine, or of a tween that has ended, stops nothing.
  void stopTween(engine::RoutineHandle cor);
  // Every tween, chain and repeat cycle of this manager.
  void stopAllTweens();
  // Runs the tweens one after the other; the first one starts (and steps) inside this call. A pause
  // tween in the list makes a pause; a repeating one holds the chain up for its first cycle only.
  void chainTweens(const std::vector<std::shared_ptr<Tween>>& tweens);

  // Stops the scene's manager, if there is one, and destroys it; never creates one. From then on
  // `instance` gives another manager, although this one is destroyed only at the end of the frame.
  static void Dispose();

 protected:
  void onDestruction() override;

 private:
  // The pass over every record, once per frame at the end of the frame, while any are left.
  engine::Routine stepRoutine();
  engine::Routine pauseRoutine(float seconds);
  engine::Routine chainRoutine(std::vector<std::shared_ptr<Tween>> tweens);
  // One cycle of `t`: its record, its handle and its first step.
  engine::RoutineHandle startCycle(const std::shared_ptr<Tween>& t);
  void stepAll();
  // Records first .. first+count-1, all in one block.
  void stepBlock(std::size_t first, std::size_t count);
  // The step of a record that is not ordinary: ended, fresh, complete, of another kind, or read.
  void stepUnusual(std::size_t i);
  // Drops the ended records, keeping the count of those that wait for the next frame's pass right.
  void compact();
  // The end of record i's cycle: its callback, then the repeat decision.
  void finish(std::size_t i);
  // The tasks of the quiet records that ended in this pass end together, after it.
  void endQuietCycles();
  // Record i's step or callback failed: it ends with a log line.
  void fail(std::size_t i, const char* what);
  // At the end of a cycle: rewinds the tween and starts its next cycle at once, if it repeats.
  void checkRepeat(const std::shared_ptr<Tween>& t);
  void taskStopped(std::uint32_t cookie) override;

  static constexpr std::size_t kReleasedPerStart = 2, kReleasedPerPass = 64;

  engine::WaitForEndOfFrame wait;
  TweenRecords records_;
  std::vector<engine::RoutineHandle> quietEnds_;  // the tasks of quiet records that ended in this pass
  engine::RoutineHandle pass_;
  // Tweens started during the end-of-frame pass, before this manager's step in it, wait for the
  // next frame's: only the records before them take part in this frame's step.
  std::uint64_t frozenFrame_ = ~std::uint64_t{0};
  std::size_t frozenCount_ = 0;
  bool stepping_ = false;
  float clocks_[2] = {0, 0};  // the scaled and the unscaled frame time of the current pass
};

}  // namespace DeziDUzadu
