// Runs tweens: every running tween is one record of the scene's manager in the engine's tween
// kernel, and one routine of the manager steps them all at the end of each frame, in start order:
// it advances each by its clock's frame time, pushes the eased value through its setter and calls
// it complete once its time is used up. All tweens run on this one component, so destroying it (a
// scene change) stops every tween.
//
//   auto fade = std::make_shared<Tween>(setAlpha, 1.0f, 0.0f, 0.25f, EasingTypes::QuadraticOut);
//   RoutineHandle h = TweenManager::instance().playTween(fade);
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/core/RoutineRunner.h"
#include "platform/tweening/TweenKernel.h"
#include "tween/SceneSingleton.h"
#include "tween/Tween.h"

namespace DeziDUzadu {

class TweenManager : public SceneSingleton<TweenManager>,
                     private engine::TaskListener,
                     private engine::TweenKernel::Owner {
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
  // This manager's marks on a record; a record without them steps and writes in the kernel alone.
  static constexpr std::uint8_t kFresh = 0x10;      // not yet looked at by a pass
  static constexpr std::uint8_t kWritesBack = 0x20;  // someone else holds the tween and may read its state
  static constexpr std::uint8_t kOwnCurve = 0x40;    // a caller's own easing function
  // What a record's cycle keeps beside the kernel's numbers, by record id.
  struct Cycle {
    std::shared_ptr<Tween> tween;
    EasingFunction ease = nullptr;
    engine::RoutineHandle task;
    Tween::TweenType type = Tween::TweenType::f;  // when it started
  };

  engine::TweenKernel& kernel();
  // The pass over every record, once per frame at the end of the frame, while any are left.
  engine::Routine stepRoutine();
  engine::Routine pauseRoutine(float seconds);
  engine::Routine chainRoutine(std::vector<std::shared_ptr<Tween>> tweens);
  // One cycle of `t`: its record, its task and its first step.
  engine::RoutineHandle startCycle(const std::shared_ptr<Tween>& t);
  void stepAll();
  // Drops the ended records, keeping the count of those that wait for the next frame's pass right.
  void compact();
  // At the end of a cycle: rewinds the tween and starts its next cycle at once, if it repeats.
  void checkRepeat(const std::shared_ptr<Tween>& t);
  void write(std::size_t i, float value, bool done) override;
  void complete(std::size_t i) override;
  void taskStopped(std::uint32_t cookie) override;

  engine::WaitForEndOfFrame wait;
  std::vector<Cycle> cycles_;
  std::unique_ptr<engine::TweenKernel> kernel_;  // made with the first tween, in the manager's engine
  std::vector<engine::RoutineHandle> quietEnds_;  // the tasks of the records that the pass ended itself
  engine::RoutineHandle pass_;
  // Tweens started during the end-of-frame pass, before this manager's step in it, wait for the
  // next frame's: only the records before them take part in this frame's step.
  std::uint64_t frozenFrame_ = ~std::uint64_t{0};
  std::size_t frozenCount_ = 0;
};

}  // namespace DeziDUzadu
