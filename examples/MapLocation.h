// A place on a map that can tell about itself in a notification: its name as the header and its
// description as the text, for four seconds.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/scene/Describe.h"

namespace DeziDUzadu {

class MapLocation : public engine::Component {
 public:
  static void describe(engine::scene::TypeBuilder<MapLocation>& t);
  std::string toastName;  // the notification shown
  std::string locationName;
  std::string locationDescription;

  void showLocationInfo();
};

}  // namespace DeziDUzadu
