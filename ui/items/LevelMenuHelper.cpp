/*
 * Lists the level names and the entry template as scene fields, without further logic.
 */
#include "ui/items/LevelMenuHelper.h"

#include "platform/scene/Registry.h"

namespace DeziDUzadu {

void LevelMenuHelper::describe(engine::scene::TypeBuilder<LevelMenuHelper>& t) {
  t.field("scenes", &LevelMenuHelper::scenes);
  t.field("levelItemTemplate", &LevelMenuHelper::levelItemTemplate);
}

}  // namespace DeziDUzadu
