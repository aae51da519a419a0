/*
 * Links a list element's selection events to the text, the map and the notification. onStart finds
 * the element and subscribes, the two private handlers react, and onDestroy unsubscribes with the
 * ids kept from onStart. The other references are optional: each reaction is skipped when what it
 * needs is not set.
 */
#include "examples/MapMission.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"

namespace DeziDUzadu {

void MapMission::describe(engine::scene::TypeBuilder<MapMission>& t) {
  t.field("listelement", &MapMission::listelement);
  t.field("MissionTyper", &MapMission::MissionTyper);
  t.field("missionDescription", &MapMission::missionDescription);
  t.field("missionLocation", &MapMission::missionLocation);
  t.field("mapController", &MapMission::mapController);
}

void MapMission::onStart() {
  // Replaces whatever the scene put into listelement.
  listelement.reset(getComponent<ExpandableListElement>());
  if (!listelement) {
    engine::log("MapMission on '" + object().name() + "': no ExpandableListElement on its object");
    return;
  }
  selectedListener = listelement->onSelected.addListener([this] { missionSelected(); });
  deselectedListener = listelement->onDeselected.addListener([this] { missionDeselected(); });
}

// The listeners call back into this component, so they leave with it.
void MapMission::onDestroy() {
  // Empty when none was found at the start or the element was destroyed first; there is then
  // nothing to unsubscribe from.
  if (!listelement) return;
  listelement->onSelected.removeListener(selectedListener);
  listelement->onDeselected.removeListener(deselectedListener);
}

void MapMission::missionSelected() {
  if (MissionTyper) MissionTyper->ReplaceText(missionDescription);
  if (mapController && missionLocation) mapController->centerOn(missionLocation->rectTransform());
  if (missionLocation) missionLocation->showLocationInfo();
}

void MapMission::missionDeselected() {
  if (!MissionTyper) return;
  // Typing stops before the text is cleared, or a routine still running could write into the
  // emptied label.
  MissionTyper->StopTyping();
  if (MissionTyper->textComponent) MissionTyper->textComponent->setText("");
}

}  // namespace DeziDUzadu
