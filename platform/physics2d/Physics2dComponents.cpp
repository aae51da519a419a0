/*
 * Fills a registry with the core components, then the two concrete colliders and their base.
 */
#include "platform/physics2d/Physics2dComponents.h"

#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/scene/CoreComponents.h"
#include "platform/scene/Registry.h"

namespace engine {

void registerPhysics2dComponents(engine::scene::ComponentRegistry& registry) {
  scene::registerCoreComponents(registry);
  registry.add<BoxCollider2D>();
  registry.add<CircleCollider2D>();
  // Abstract, yet registered too: both colliders name it as base in describe().
  registry.add<Collider2D>();
}

}  // namespace engine
