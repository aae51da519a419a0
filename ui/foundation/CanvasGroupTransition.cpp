/*
 * Opens or closes a menu through its canvas group, with both directions sharing play(). The input
 * flags change first, and then either a fade takes over the completion callback or the callback
 * runs directly. The group is looked up once, at creation.
 */
#include "ui/foundation/CanvasGroupTransition.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"
#include "tween/Shortcuts.h"

namespace DeziDUzadu {

void CanvasGroupTransition::describe(engine::scene::TypeBuilder<CanvasGroupTransition>& t) {
  t.field("easing", &CanvasGroupTransition::easing);
  t.field("animationLength", &CanvasGroupTransition::animationLength);
  t.field("unscaled", &CanvasGroupTransition::unscaled);
  t.field("onlyInteractableAndRayCast", &CanvasGroupTransition::onlyInteractableAndRayCast);
}

void CanvasGroupTransition::onCreate() {
  cgroup.reset(getComponent<engine::ui::CanvasGroup>());
  if (!cgroup) engine::log("CanvasGroupTransition on '" + object().name() + "' finds no CanvasGroup on its object");
}

void CanvasGroupTransition::closeAnimation(Action onFinished) { play(false, std::move(onFinished)); }

void CanvasGroupTransition::openAnimation(Action onFinished) { play(true, std::move(onFinished)); }

void CanvasGroupTransition::play(bool open, Action onFinished) {
  engine::ui::CanvasGroup* group = cgroup.get();
  if (group) {
    // Set in both modes and before the fade, so an opening menu already takes input while it is
    // still partly transparent.
    group->setBlocksRaycasts(open);
    group->setInteractable(open);
  }
  if (group && !onlyInteractableAndRayCast) {
    // Here the tween receives the callback, which may be empty; in the other branch it runs before
    // play() returns, so a caller must be ready for completion inside its own call.
    ExtensionMethods::FadeTo(*group, open ? 1.0f : 0.0f, animationLength, easing, unscaled, Tween::TweenRepeat::Once,
                             std::move(onFinished));
  } else if (onFinished) {
    // Without a group there is nothing to fade either, so the transition is over at once.
    onFinished();
  }
}

}  // namespace DeziDUzadu
