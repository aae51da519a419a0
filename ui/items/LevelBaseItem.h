// An entry of a level menu, bound to one level (scene) of the build list by its name and index.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"

namespace DeziDUzadu {

class LevelBaseItem : public engine::Component {
 public:
  virtual void initializeLevelItem(std::string name, int id);

 protected:
  LevelBaseItem() = default;

  std::string levelname;
  std::int32_t levelID = 0;  // the level's index in the build list

 private:
  friend struct LevelBaseItemFields;
};

}  // namespace DeziDUzadu
