/*
 * Plays a menu's opening and closing by setting one animator bool, and reports completion through
 * a scheduled task, not through the animator's state.
 */
#include "ui/foundation/AnimatorTransition.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"
#include "ui/foundation/Scheduler.h"

namespace DeziDUzadu {

void AnimatorTransition::describe(engine::scene::TypeBuilder<AnimatorTransition>& t) {
  t.field("anim", &AnimatorTransition::anim);
  t.field("AnimatorBoolAlias", &AnimatorTransition::AnimatorBoolAlias);
  t.field("animationLength", &AnimatorTransition::animationLength);
}

// The name is hashed only here, so changing AnimatorBoolAlias afterwards has no effect on the
// parameter driven.
void AnimatorTransition::onCreate() { boolID = engine::Animator::stringToHash(AnimatorBoolAlias); }

void AnimatorTransition::closeAnimation(Action onFinished) { play(false, std::move(onFinished)); }

void AnimatorTransition::openAnimation(Action onFinished) { play(true, std::move(onFinished)); }

// An earlier completion is not cancelled: with a length of 3, opening and then closing one second
// later runs both callbacks, at 3 s and 4 s.
void AnimatorTransition::play(bool open, Action onFinished) {
  if (anim) anim->setBool(boolID, open);
  else engine::log("AnimatorTransition on '" + object().name() + "' has no animator to drive");
  // Without an animator the menu still completes, so navigation never stalls on it.
  if (onFinished) Scheduler::createTask(std::move(onFinished), animationLength, 1);
}

}  // namespace DeziDUzadu
