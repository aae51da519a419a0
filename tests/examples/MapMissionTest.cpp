// The map scene: selecting a mission types it, centres the map on its place and tells about it.
#include "examples/MapMission.h"

#include <gtest/gtest.h>

#include "platform/ui/ScrollRect.h"
#include "tests/examples/ExampleHarness.h"

namespace examples_test {
namespace {

using DeziDUzadu::MapMission;

TEST(MapMission, SelectingAMissionTypesItCentresItsPlaceAndShowsItsNotification) {
  Harness h;
  ASSERT_TRUE(h.load("assets/scenes/Map.json"));
  h.step();
  const std::string peaks = "Canvas/Missions/List/Mission3";
  auto& mission = component<MapMission>(h, peaks);
  auto& map = component<ui::ScrollRect>(h, "Canvas/MapView");
  // The position before the click is the reference for the direction in which the map moves.
  const Vec2 start = map.normalizedPosition();

  h.click(part(h, peaks));
  // Typing and scrolling take many frames, so the results are read only after 180 of them.
  h.steps(180);
  EXPECT_EQ(textOf(h, peaks + "/Description"), mission.missionDescription);
  EXPECT_GT(map.normalizedPosition().x, start.x) << "the peaks lie east of the middle";
  EXPECT_GT(map.normalizedPosition().y, start.y) << "and north of it";
  // The notification's name is read from the running scene, and the paths to its texts are built
  // from it.
  SceneObject& toast = *part(h, "Canvas/Notifications").child(0);
  const std::string card = "Canvas/Notifications/" + toast.name() + "/Card/";
  EXPECT_EQ(textOf(h, card + "Header"), "Frost Peaks");
  EXPECT_EQ(textOf(h, card + "Body"), mission.missionLocation->locationDescription);

  h.click(part(h, "Canvas/Missions/List/Mission1"));
  h.steps(180);
  EXPECT_EQ(textOf(h, peaks + "/Description"), "") << "cleared when the mission lost the selection";
  EXPECT_EQ(textOf(h, "Canvas/Missions/List/Mission1/Description"),
            component<MapMission>(h, "Canvas/Missions/List/Mission1").missionDescription);
  // The path from the first notification is used again, so the second mission's text must appear
  // under the same name, in place of "Frost Peaks".
  EXPECT_EQ(textOf(h, card + "Header"), "Crossroads");
  EXPECT_TRUE(h.logLines().empty());
}

}  // namespace
}  // namespace examples_test
