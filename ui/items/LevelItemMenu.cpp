/*
 * Grows the menu by copying a template object below it and registering the copy's LevelItem.
 */
#include "ui/items/LevelItemMenu.h"

#include "platform/core/Scene.h"
#include "platform/scene/Registry.h"

namespace DeziDUzadu {

bool LevelItemMenu::addItem(const engine::SceneObject* templateObject, [[maybe_unused]] const std::string& itemname,
                            bool insertAsFirst) {
  // Checked before copying, so that a refused template leaves no stray object below the menu.
  if (!templateObject || !templateObject->getComponent<LevelItem>()) return false;
  engine::SceneObject& copy = object().scene().instantiate(*templateObject, &object());
  if (insertAsFirst) copy.setAsFirstSibling();
  return registerItem(*copy.getComponent<LevelItem>());
}

}  // namespace DeziDUzadu
