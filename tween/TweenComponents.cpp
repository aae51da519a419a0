/*
 * Gathers the registrations that scenes with tweens rely on, so a caller makes one call.
 */
#include "tween/TweenComponents.h"

#include "platform/anim/AnimComponents.h"
#include "platform/scene/CoreComponents.h"
#include "platform/scene/Registry.h"
#include "platform/ui/UiComponents.h"
#include "tween/Easing.h"
#include "tween/TweenManager.h"

namespace DeziDUzadu {

void registerTweenComponents(engine::scene::ComponentRegistry& registry) {
  engine::scene::registerCoreComponents(registry);
  engine::ui::registerUiComponents(registry);
  engine::registerAnimComponents(registry);
  // Unlike its neighbours this takes no registry, so its names are kept elsewhere.
  registerEasingNames();
  registry.add<TweenManager>();
}

}  // namespace DeziDUzadu
