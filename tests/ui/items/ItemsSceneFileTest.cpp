// Items, slots and an inventory placed from a scene file, with the eased components' settings.
#include <gtest/gtest.h>

#include "platform/scene/Registry.h"
#include "tests/support/SceneTextFixture.h"
#include "tests/ui/items/ItemsFixture.h"

namespace items_test {
namespace {

// A named, non-template inventory, so that the scene text can ask for it by type. It overrides no
// hooks.
class FruitBowl : public BaseInventory<Apple> {};

}  // namespace
}  // namespace items_test

namespace items_test {
namespace {

// A quarter-second glide with a back-out curve into Quick, and a quarter-second return.
constexpr const char* kBowl = R"({"objects": [
  {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
    {"name": "Bowl", "rect": {"anchors": [0, 0, 1, 1], "sizeDelta": [0, 0]}, "components": [{"type": "FruitBowl"}],
     "children": [
       {"name": "Home",
        "rect": {"anchors": [0, 0, 0, 0], "pivot": [0, 0], "anchoredPosition": [100, 100], "sizeDelta": [100, 100]},
        "components": [{"type": "Image"}, {"type": "Slot"}],
        "children": [
          {"name": "Apple", "rect": {"anchors": [0, 0, 0, 0], "pivot": [0, 0], "sizeDelta": [100, 100]},
           "components": [{"type": "Image"}, {"type": "CanvasGroup"},
                          {"type": "EasedDraggableItem", "easing": 2, "animationLength": 0.25}, {"type": "Apple"}]}]},
       {"name": "Quick",
        "rect": {"anchors": [0, 0, 0, 0], "pivot": [0, 0], "anchoredPosition": [300, 100], "sizeDelta": [100, 100]},
        "components": [{"type": "Image"}, {"type": "EasedSlot", "easing": 29, "animationLength": 0.25}]}]}]}]})";

// The two glides take their length from different components: the way into Quick from the slot's
// settings, the way back from the item's own.
TEST(ItemsSceneFileTest, PlacesInventoriesSlotsAndItemsWithTheirSettings) {
  // Both types must be registered before the load, because the scene text names them as component
  // types.
  scene::ComponentRegistry::instance().add<Apple>();
  scene::ComponentRegistry::instance().add<FruitBowl>();
  UiFixture ui;
  const engine::Fault fault = testing_support::loadText(ui.f, kBowl, "bowl.json");
  // Fatal, because the lines below dereference objects that exist only after a successful load.
  ASSERT_FALSE(fault) << fault.message();
  ui.frame();
  Scene& s = ui.f.scene();
  SceneObject& apple = *s.find("Canvas/Bowl/Home/Apple");
  SceneObject& quick = *s.find("Canvas/Bowl/Quick");
  EXPECT_TRUE(s.find("Canvas/Bowl")->getComponent<FruitBowl>()->itemExists("Apple")) << "registered at creation";

  ItemsFixture::dragWithMouse(ui, apple, ItemsFixture::at(quick) + ItemsFixture::kRelease);
  const int glideIn = ItemsFixture::framesUntilUnder(ui, apple, quick);
  // At 60 frames a second, 0.25 s is 15 frames, while the default half second would be 30. An
  // apple that never arrives makes the count 120, so it fails the upper limit as well.
  EXPECT_GE(glideIn, 12);
  EXPECT_LE(glideIn, 16) << "a quarter of a second, not the default half";

  // The apple now belongs to Quick, so a release over nothing must bring it back there and not to
  // Home, where the file placed it.
  ItemsFixture::dragWithMouse(ui, apple, ItemsFixture::kNowhere);
  const int glideBack = ItemsFixture::framesUntilUnder(ui, apple, quick);
  EXPECT_GE(glideBack, 12);
  EXPECT_LE(glideBack, 16);
  ItemsFixture::expectAt(apple, ItemsFixture::at(quick), "back on the slot");
}

}  // namespace
}  // namespace items_test
