// A mission of a list beside a scrollable map. Selecting its list element types the mission's
// description, scrolls the map to the mission's place and shows the place's notification;
// losing the selection stops the typing and clears the text.
#pragma once

#include <string>

#include "examples/MapLocation.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"
#include "platform/scene/Describe.h"
#include "ui/lists/ExpandableListElement.h"
#include "ui/lists/ScrollRectController.h"
#include "ui/text/Typer.h"

namespace DeziDUzadu {

class MapMission : public engine::Component {
 public:
  static void describe(engine::scene::TypeBuilder<MapMission>& t);
  engine::Ref<ExpandableListElement> listelement;  // the one on this object, taken when it starts
  engine::Ref<Typer> MissionTyper;
  std::string missionDescription;
  engine::Ref<MapLocation> missionLocation;
  engine::Ref<ScrollRectController> mapController;

  void onStart() override;
  void onDestroy() override;

 private:
  void missionSelected();
  void missionDeselected();

  engine::ListenerId selectedListener = 0;
  engine::ListenerId deselectedListener = 0;
};

}  // namespace DeziDUzadu
