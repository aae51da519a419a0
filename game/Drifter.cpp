#include "game/Drifter.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"

using namespace engine;

void Drifter::onUpdate() {
  transform().translate({speed * Time::deltaTime(), 0, 0});
  if (transform().position().x < leftLimit) object().scene().destroy(object());
}

REGISTER_COMPONENT(Drifter) {
  t.field("speed", &Drifter::speed);
  t.field("leftLimit", &Drifter::leftLimit);
}
