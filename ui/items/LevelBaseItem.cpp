#include "ui/items/LevelBaseItem.h"

#include <utility>

#include "platform/scene/Registry.h"

namespace DeziDUzadu {

// The scene-set fields are protected: the registration reaches them as a friend.
struct LevelBaseItemFields {
  static void describe(engine::scene::TypeBuilder<LevelBaseItem>& t) {
    t.field("levelname", &LevelBaseItem::levelname);
    t.field("levelID", &LevelBaseItem::levelID);
  }
};

REGISTER_COMPONENT(LevelBaseItem) { LevelBaseItemFields::describe(t); }

void LevelBaseItem::initializeLevelItem(std::string name, int id) {
  levelname = std::move(name);
  levelID = id;
}

}  // namespace DeziDUzadu
