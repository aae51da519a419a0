/*
 * Names the location's texts for the scene and exposes showLocationInfo as a method that can be
 * bound by name; MapMission also calls it directly when its mission is selected.
 */
#include "examples/MapLocation.h"

#include "platform/scene/Registry.h"
#include "ui/dialogs/NotificationManager.h"

namespace DeziDUzadu {

void MapLocation::describe(engine::scene::TypeBuilder<MapLocation>& t) {
  t.field("toastName", &MapLocation::toastName);
  t.field("locationName", &MapLocation::locationName);
  t.field("locationDescription", &MapLocation::locationDescription);
  t.method("showLocationInfo", &MapLocation::showLocationInfo);
}

void MapLocation::showLocationInfo() {
  NotificationManager::instance().displayOrChangeToast(toastName, locationDescription, 4, locationName);
}

}  // namespace DeziDUzadu
