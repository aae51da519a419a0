/*
 * Destroys the object of a collider tagged ENEMY on trigger contact and ignores other contacts.
 */
#include "game/ScoreLine.h"

#include "platform/core/Scene.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/scene/Registry.h"

namespace rebound {

void ScoreLine::onTriggerEnter2D(engine::Collider2D& other) {
  if (other.object().compareTag("ENEMY")) object().scene().destroy(other.object());
}

}  // namespace rebound
