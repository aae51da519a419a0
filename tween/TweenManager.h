// Runs tweens: each running tween is one frame routine on the scene's manager, which advances it
// by the frame time, pushes the eased value through its setter and waits for the end of the frame.
// All tweens run on this one component, so destroying it (a scene change) stops every tween.
//
//   auto fade = std::make_shared<Tween>(setAlpha, 1.0f, 0.0f, 0.25f, EasingTypes::QuadraticOut);
//   RoutineHandle h = TweenManager::instance().playTween(fade);
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Routine.h"
#include "tween/SceneSingleton.h"
#include "tween/Tween.h"

namespace DeziDUzadu {

class TweenManager : public SceneSingleton<TweenManager> {
 public:
  // Starts `t`; its first step runs before this returns. For a repeating tween the handle names
  // the first cycle only. A repeating tween must have a length above 0 (std::invalid_argument),
  // and a type outside the five kinds throws std::out_of_range.
  engine::RoutineHandle playTween(const std::shared_ptr<Tween>& t);
  // The stopped tween gets no further step, callback or repeat; its target keeps its last value.
  void stopTween(engine::RoutineHandle cor);
  // Every tween, chain and repeat cycle of this manager.
  void stopAllTweens();
  // Runs the tweens one after the other; the first one starts (and steps) inside this call. A pause
  // tween in the list makes a pause; a repeating one holds the chain up for its first cycle only.
  void chainTweens(const std::vector<std::shared_ptr<Tween>>& tweens);

  // Stops and destroys the scene's manager if there is one; never creates one.
  static void Dispose();

 private:
  engine::Routine tweenRoutine(std::shared_ptr<Tween> t);
  engine::Routine chainRoutine(std::vector<engine::Routine> routines);
  // At the end of a cycle: rewinds the tween and starts its next cycle at once, if it repeats.
  void checkRepeat(const std::shared_ptr<Tween>& t);

  engine::WaitForEndOfFrame wait;
};

}  // namespace DeziDUzadu
