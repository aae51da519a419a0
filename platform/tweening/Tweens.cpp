/*
 * Builds tween requests for the engine's runner, reading a placement's start value at the call
 * rather than at its first step. Each request names a target, whose destruction ends the tween,
 * and an owner, which picks the engine and lets cancel find the tween.
 */
#include "platform/tweening/Tweens.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/tweening/TweenRunner.h"

namespace engine {
namespace {

// On the runner of the engine whose scene holds the owner (the current one for an owner outside
// any scene's objects).
TweenHandle start(TweenRunner::Tween tween) {
  Engine& engine = tween.owner ? tween.owner->scene().engine() : Engine::current();
  return installTweening(engine).start(std::move(tween));
}

TweenRunner::Tween placement(TweenRunner::Property property, SceneObject& object, Vec3 from, Vec3 to, float seconds) {
  TweenRunner::Tween t;
  t.property = property;
  t.target = &object;
  t.owner = &object;
  t.from = from;
  t.to = to;
  t.duration = seconds;
  return t;
}

}  // namespace

TweenHandle Tweens::scale(SceneObject& object, Vec3 to, float seconds) {
  return start(placement(TweenRunner::Property::Scale, object, object.transform().localScale(), to, seconds));
}

TweenHandle Tweens::scale(SceneObject& object, float to, float seconds) {
  return scale(object, Vec3{to, to, to}, seconds);
}

TweenHandle Tweens::moveLocal(SceneObject& object, Vec3 to, float seconds) {
  Vec3 from = object.transform().localPosition();
  return start(placement(TweenRunner::Property::LocalPosition, object, from, to, seconds));
}

TweenHandle Tweens::value(Ref<Object> target, std::function<void(float)> set, float from, float to, float seconds) {
  TweenRunner::Tween t;
  t.property = TweenRunner::Property::Value;
  t.target = target;
  // A component's tween is owned by its object, so cancelling the object reaches it, yet it still
  // ends with the component. A target that is null or of another kind leaves no owner: the tween
  // runs on the current engine and cancel does not find it.
  if (auto* component = dynamic_cast<Component*>(target.get())) t.owner = &component->object();
  else t.owner = dynamic_cast<SceneObject*>(target.get());
  t.setValue = std::move(set);
  t.from = {from, 0, 0};
  t.to = {to, 0, 0};
  t.duration = seconds;
  return start(std::move(t));
}

void Tweens::cancel(SceneObject& object) {
  // Looks the runner up without making one: where none exists, there is nothing to cancel.
  if (auto* runner = object.scene().engine().findContext<TweenRunner>()) runner->cancelAll(object);
}

}  // namespace engine
