/*
 * Holds the level name and index of a menu entry, filled from scene fields or by
 * initializeLevelItem, which overwrites both.
 */
#include "ui/items/LevelBaseItem.h"

#include <utility>

#include "platform/scene/Registry.h"

namespace DeziDUzadu {

void LevelBaseItem::describe(engine::scene::TypeBuilder<LevelBaseItem>& t) {
  t.field("levelname", &LevelBaseItem::levelname);
  t.field("levelID", &LevelBaseItem::levelID);
}

void LevelBaseItem::initializeLevelItem(std::string name, int id) {
  levelname = std::move(name);
  levelID = id;
}

}  // namespace DeziDUzadu
