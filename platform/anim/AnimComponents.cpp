/*
 * Fills a registry with the core components, then the user-interface ones, then Animator, so that
 * one call covers all three.
 */
#include "platform/anim/AnimComponents.h"

#include "platform/anim/Animator.h"
#include "platform/scene/CoreComponents.h"
#include "platform/scene/Registry.h"
#include "platform/ui/UiComponents.h"

namespace engine {

void registerAnimComponents(engine::scene::ComponentRegistry& registry) {
  scene::registerCoreComponents(registry);
  ui::registerUiComponents(registry);
  registry.add<Animator>();
}

}  // namespace engine
