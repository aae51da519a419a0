/*
 * Rotates the object on each update; turning about its own position leaves it in place. At 60
 * frames per second, 0.5 degrees per frame makes 30 degrees per second.
 */
#include "examples/SimpleRotator.h"

#include "platform/core/Transform.h"
#include "platform/scene/Registry.h"

namespace DeziDUzadu {

void SimpleRotator::describe(engine::scene::TypeBuilder<SimpleRotator>& t) {
  t.field("RotationModifier", &SimpleRotator::RotationModifier);
  t.field("RotationAxis", &SimpleRotator::RotationAxis);
}

void SimpleRotator::onUpdate() { transform().rotateAround(transform().position(), RotationAxis, RotationModifier); }

}  // namespace DeziDUzadu
