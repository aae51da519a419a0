// An entry of a level menu, bound to one level (scene) of the build list by its name and index.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/scene/Describe.h"

namespace DeziDUzadu {

class LevelBaseItem : public engine::Component {
 public:
  static void describe(engine::scene::TypeBuilder<LevelBaseItem>& t);
  virtual void initializeLevelItem(std::string name, int id);

 protected:
  LevelBaseItem() = default;

  std::string levelname;
  std::int32_t levelID = 0;  // the level's index in the build list
};

}  // namespace DeziDUzadu
