// The level selection menu: an item menu over the level entries placed below it, which can add
// entries copied from a template object.
#pragma once

#include <string>

#include "platform/core/SceneObject.h"
#include "ui/items/BaseItemMenu.h"
#include "ui/items/LevelItem.h"

namespace DeziDUzadu {

class LevelItemMenu : public BaseItemMenu<LevelItem> {
 public:
  void onCreate() override { registerChildrenAsItems(); }

  // Copies `templateObject` below the menu (first or last) and registers its entry under the
  // copy's name; false, creating nothing, when the template carries no LevelItem. `itemname` is
  // not consulted, and the entry is not bound to a level: the caller does that afterwards.
  bool addItem(const engine::SceneObject* templateObject, const std::string& itemname, bool insertAsFirst);
};

}  // namespace DeziDUzadu
