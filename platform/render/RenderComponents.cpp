/*
 * Fills a registry in one call with the core components, the user interface components and then
 * the mesh renderer.
 */
#include "platform/render/RenderComponents.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/CoreComponents.h"
#include "platform/scene/Registry.h"
#include "platform/ui/UiComponents.h"

namespace engine {

void registerRenderComponents(engine::scene::ComponentRegistry& registry) {
  scene::registerCoreComponents(registry);
  ui::registerUiComponents(registry);
  registry.add<MeshRenderer>();
}

}  // namespace engine
