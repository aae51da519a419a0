/*
 * Adds the item, slot and level menu components to the given registry, together with the tween
 * components. BaseInventory is a template and is not among them, so a concrete inventory needs a
 * registration of its own.
 */
#include "ui/items/ItemsComponents.h"

#include "platform/scene/Registry.h"
#include "tween/TweenComponents.h"
#include "ui/items/DraggableItem.h"
#include "ui/items/EasedDraggableItem.h"
#include "ui/items/EasedSlot.h"
#include "ui/items/LevelBaseItem.h"
#include "ui/items/LevelChangeButton.h"
#include "ui/items/LevelItem.h"
#include "ui/items/LevelItemMenu.h"
#include "ui/items/LevelMenuHelper.h"
#include "ui/items/Slot.h"

namespace DeziDUzadu {

void registerUiItemsComponents(engine::scene::ComponentRegistry& registry) {
  registerTweenComponents(registry);
  registry.add<DraggableItem>();
  registry.add<EasedDraggableItem>();
  // Added before its base Slot: the list does not put bases first.
  registry.add<EasedSlot>();
  registry.add<LevelBaseItem>();
  registry.add<LevelChangeButton>();
  registry.add<LevelItem>();
  registry.add<LevelItemMenu>();
  registry.add<LevelMenuHelper>();
  registry.add<Slot>();
}

}  // namespace DeziDUzadu
