// A request to change the level, raised up the hierarchy by level buttons; the nearest receiver
// above them (the fading level changer) carries it out.
#pragma once

#include <string>

#include "platform/ui/EventHandlers.h"

namespace DeziDUzadu {

class ILevelChangeRequest : public engine::ui::IEventSystemHandler {
 public:
  // The level at this index of the build list.
  virtual void changeLevelTo(int levelID) = 0;
  // The level of this name.
  virtual void changeLevelTo(std::string levelName) = 0;
};

}  // namespace DeziDUzadu
