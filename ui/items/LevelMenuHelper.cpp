#include "ui/items/LevelMenuHelper.h"

#include "platform/scene/Registry.h"

namespace DeziDUzadu {

REGISTER_COMPONENT(LevelMenuHelper) {
  t.field("scenes", &LevelMenuHelper::scenes);
  t.field("levelItemTemplate", &LevelMenuHelper::levelItemTemplate);
}

}  // namespace DeziDUzadu
