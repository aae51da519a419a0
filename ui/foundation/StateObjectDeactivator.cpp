/*
 * Turns entering and leaving an animation state into opposite setActive calls: with
 * ActivateOnEnter false, entry hides the object and exit shows it.
 */
#include "ui/foundation/StateObjectDeactivator.h"

#include "platform/scene/ValueCodec.h"

namespace DeziDUzadu {

void StateObjectDeactivator::describe(engine::scene::StructBuilder<StateObjectDeactivator>& t) {
  t.field("ActivateOnEnter", &StateObjectDeactivator::ActivateOnEnter);
  t.field("parent", &StateObjectDeactivator::parent);
}

void StateObjectDeactivator::onStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) {
  if (engine::SceneObject* o = target(animator)) o->setActive(ActivateOnEnter);
}

void StateObjectDeactivator::onStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) {
  if (engine::SceneObject* o = target(animator)) o->setActive(!ActivateOnEnter);
}

engine::SceneObject* StateObjectDeactivator::target(const engine::Animator& animator) const {
  // Looked up at each call, so after a reparenting the exit acts on the new parent, not the one
  // switched on entry.
  return parent ? animator.object().parent() : &animator.object();
}

}  // namespace DeziDUzadu
