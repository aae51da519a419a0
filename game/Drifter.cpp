/*
 * Moves its object by speed times frame time and destroys it past a world x limit; at -350, a
 * frame of 0.02 s moves it by -7.
 */
#include "game/Drifter.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"

using namespace engine;

namespace rebound {

void Drifter::onUpdate() {
  transform().translate({speed * Time::deltaTime(), 0, 0});
  if (transform().position().x < leftLimit) object().scene().destroy(object());
}

void Drifter::describe(engine::scene::TypeBuilder<Drifter>& t) {
  t.field("speed", &Drifter::speed);
  t.field("leftLimit", &Drifter::leftLimit);
}

}  // namespace rebound
