/*
 * Plays one pop as three tweens started together: a quick growth, a rise and a fade, whose end
 * switches the object off.
 */
#include "game/FloatingPop.h"

#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"
#include "platform/tweening/Tweens.h"

using namespace engine;

namespace rebound {

void FloatingPop::show(Vec3 at) {
  if (!label) return;
  SceneObject& pop = object();
  // Stops the tweens of a pop still running on this object, which would compete with the new ones.
  Tweens::cancel(pop);
  pop.setActive(true);
  transform().setPosition(at);
  transform().setLocalScale({0.3f, 0.3f, 1});
  // Read after the world placement, because the rise is a move in the parent's space.
  Vec3 start = transform().localPosition();
  // Growth takes 35% of the time: 0.245 s of the default 0.7 s.
  Tweens::scale(pop, 1.0f, seconds * 0.35f).setEase(Ease::OutBack);
  Tweens::moveLocal(pop, start + Vec3{0, rise, 0}, seconds).setEase(Ease::OutCubic);
  Ref<SceneObject> self(&pop);
  Tweens::alpha(*label, 1, 0, seconds)
      .setEase(Ease::InQuad)
      .setOnComplete([self] {
        if (self) self->setActive(false);
      });
}

void FloatingPop::describe(scene::TypeBuilder<FloatingPop>& t) {
  t.field("label", &FloatingPop::label);
  t.field("rise", &FloatingPop::rise);
  t.field("seconds", &FloatingPop::seconds);
}

}  // namespace rebound
