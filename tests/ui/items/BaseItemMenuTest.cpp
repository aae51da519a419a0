// The item registry: lookups by identifier and name, removals with their hook, and how renamed
// and destroyed items are treated.
#include "ui/items/BaseItemMenu.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"
#include "tests/ui/items/Fruit.h"

namespace items_test {
namespace {

using engine::Scene;
using engine::SceneObject;
using namespace DeziDUzadu;
using Apples = std::vector<Apple*>;

// Opens the registry's protected operations to the tests and notes what it disposes of.
class AppleMenu : public BaseItemMenu<Apple> {
 public:
  using BaseItemMenu::registerChildrenAsItems;
  using BaseItemMenu::registerItem;
  Apples disposed;
  // Reads the registry's own storage in order, across all names, where the public lookups by name
  // show only one name at a time.
  Apples inOrder() const {
    Apples order;
    for (const RegisteredItem& entry : items) order.push_back(entry.item.get());
    return order;
  }

 protected:
  void disposeOfItem(Apple& item) override {
    // The item leaves the registry before the hook runs, so a hook that queries the registry no
    // longer finds the item it was given.
    EXPECT_FALSE(itemExists(item.instanceId())) << "disposed of after leaving the registry";
    disposed.push_back(&item);
  }
};

class BaseItemMenuTest : public ::testing::Test {
 protected:
  // Three apples named A, A and B, registered in that order.
  void SetUp() override {
    f.load([&](Scene& s) {
      menu = &s.createObject("Menu").addComponent<AppleMenu>();
      for (const char* name : {"A", "A", "B"}) apples.push_back(&s.createObject(name).addComponent<Apple>());
    });
    for (Apple* apple : apples) {
      // A fatal failure during set-up keeps the test body from running, so each test can count on
      // three registered apples with identifiers.
      ASSERT_TRUE(menu->registerItem(*apple));
      ids.push_back(apple->instanceId());
    }
  }
  // Kept apart from the apples, which some tests destroy.
  ItemId id(int i) const { return ids[i]; }

  testing_support::EngineFixture f;
  AppleMenu* menu = nullptr;
  Apples apples;
  std::vector<ItemId> ids;
};

TEST_F(BaseItemMenuTest, FindsItemsByIdentifierAndByNameInRegistrationOrder) {
  EXPECT_EQ(menu->getItem("A"), apples[0]);
  // Two items may share a name; the single lookup gives the first registered and this one gives
  // both, in order.
  EXPECT_EQ(menu->getAllItems("A"), (Apples{apples[0], apples[1]}));
  EXPECT_EQ(menu->getAllItems("B"), (Apples{apples[2]}));
  EXPECT_EQ(menu->getItem(id(1)), apples[1]);
  EXPECT_TRUE(menu->itemExists("B"));
  EXPECT_TRUE(menu->itemExists(id(2)));
  EXPECT_TRUE(menu->anyItemExists({"C", "B"}));
  EXPECT_FALSE(menu->anyItemExists({"C"}));
  EXPECT_FALSE(menu->anyItemExists({}));
  EXPECT_EQ(menu->getItem("C"), nullptr);
  EXPECT_EQ(menu->getAllItems("C"), std::nullopt) << "none, not an empty list";
  // A second registration is refused by its return value, and the list under the name keeps its
  // length of 2.
  EXPECT_FALSE(menu->registerItem(*apples[0])) << "registered once only";
  EXPECT_EQ(menu->getAllItems("A")->size(), 2u);
}

TEST_F(BaseItemMenuTest, RemovingByIdentifierShortensTheNameAndDropsItWithTheLast) {
  EXPECT_TRUE(menu->removeItem(id(0)));
  // With the first A gone, the single lookup moves on to the next one filed under the name.
  EXPECT_EQ(menu->getItem("A"), apples[1]);
  EXPECT_EQ(menu->disposed, (Apples{apples[0]}));
  EXPECT_TRUE(menu->removeItem(id(1)));
  // The name goes with its last item, so it does not linger with an empty list.
  EXPECT_FALSE(menu->itemExists("A"));
  EXPECT_FALSE(menu->itemExists(id(1)));
  EXPECT_EQ(menu->disposed, (Apples{apples[0], apples[1]}));
  EXPECT_FALSE(menu->removeItem(id(1))) << "already gone";
  EXPECT_EQ(menu->disposed.size(), 2u);
  // The apple can still be found in the scene: removal takes it out of the registry, and anything
  // beyond that is left to the hook.
  EXPECT_EQ(apples[0]->object().scene().find("A"), &apples[0]->object()) << "the base disposes of nothing";
}

TEST_F(BaseItemMenuTest, TheRegistryKeepsRegistrationOrderThroughRemovals) {
  Apple& late = f.scene().createObject("C").addComponent<Apple>();
  EXPECT_TRUE(menu->removeItem(id(1)));
  EXPECT_TRUE(menu->registerItem(late));
  EXPECT_EQ(menu->inOrder(), (Apples{apples[0], apples[2], &late}));
  // This apple moved from position 2 to 1 when the middle one left, and its identifier must still
  // lead to it.
  EXPECT_EQ(menu->getItem(id(2)), apples[2]);
  EXPECT_EQ(menu->getItem(late.instanceId()), &late);
  EXPECT_TRUE(menu->removeItem(id(0)));
  EXPECT_EQ(menu->getItem("C"), &late);
  // Removing the first of three shows that the rest close up in order. Filling the gap with the
  // last entry would give C before B here.
  EXPECT_EQ(menu->inOrder(), (Apples{apples[2], &late}));
}

TEST_F(BaseItemMenuTest, RemovingByNameDisposesOfEachItemOnce) {
  EXPECT_TRUE(menu->removeAllItemsWithName("A", true));
  EXPECT_EQ(menu->disposed, (Apples{apples[0], apples[1]}));
  EXPECT_EQ(menu->getAllItems("A"), std::nullopt);
  EXPECT_FALSE(menu->itemExists(id(0)));
  // A name with nothing filed under it gives false and runs no hook.
  EXPECT_FALSE(menu->removeAllItemsWithName("A", false));
  EXPECT_EQ(menu->disposed.size(), 2u);
  EXPECT_EQ(menu->getItem("B"), apples[2]);
}

TEST_F(BaseItemMenuTest, IdentifiersNeverRegisteredFindNothingAndRunNoHook) {
  // The last two identifiers are real ones, of the menu component and of an apple's scene object.
  // Items are filed under the identifier of the item component, not of the object that carries it.
  for (ItemId never : {ItemId{0}, menu->instanceId(), apples[0]->object().instanceId()}) {
    EXPECT_FALSE(menu->itemExists(never));
    EXPECT_EQ(menu->getItem(never), nullptr);
    EXPECT_FALSE(menu->removeItem(never));
  }
  EXPECT_EQ(menu->disposed, Apples{});
}

TEST_F(BaseItemMenuTest, ARenamedItemStaysFiledUnderItsOldName) {
  // The registry goes on using the name the object had when it was registered.
  apples[0]->object().setName("Z");
  EXPECT_EQ(menu->getItem("A"), apples[0]);
  EXPECT_FALSE(menu->itemExists("Z"));
  EXPECT_TRUE(menu->removeItem(id(0)));
  EXPECT_EQ(menu->disposed, (Apples{apples[0]}));
  // Removal has to use the filed name as well. Looking under the current name Z would leave the
  // apple in the list of A.
  EXPECT_EQ(menu->getAllItems("A"), (Apples{apples[1]})) << "taken out of the list it was filed in";
  EXPECT_FALSE(menu->itemExists("Z"));

  apples[1]->object().setName("Y");
  // This apple is now called Y, but the removal goes by the filed name and still hands it to the
  // hook.
  EXPECT_TRUE(menu->removeAllItemsWithName("A", false));
  EXPECT_FALSE(menu->itemExists("A"));
  EXPECT_EQ(menu->disposed, (Apples{apples[0], apples[1]}));
}

TEST_F(BaseItemMenuTest, ADestroyedItemIsSkippedByNameAndRemovedWithoutItsHook) {
  Scene& scene = f.scene();
  scene.destroy(apples[0]->object());
  f.frame();
  EXPECT_TRUE(menu->itemExists(id(0))) << "the registry does not follow the scene";
  // The entry exists but its item is gone, so a true itemExists() does not promise a usable
  // pointer from getItem().
  EXPECT_EQ(menu->getItem(id(0)), nullptr);
  EXPECT_EQ(menu->getItem("A"), apples[1]);
  EXPECT_EQ(menu->getAllItems("A"), (Apples{apples[1]}));
  // Removal succeeds because the entry was there; the hook takes a reference to a live item, and
  // there is none to pass.
  EXPECT_TRUE(menu->removeItem(id(0)));
  EXPECT_EQ(menu->disposed, Apples{});
  EXPECT_EQ(menu->getAllItems("A"), (Apples{apples[1]}));

  scene.destroy(apples[1]->object());
  scene.destroy(apples[2]->object());
  f.frame();
  EXPECT_EQ(menu->getItem("A"), nullptr);
  // An empty list means the name is filed with no live items, while nullopt means the name is not
  // filed at all.
  EXPECT_EQ(menu->getAllItems("A"), Apples{}) << "the name is still filed";
  EXPECT_TRUE(menu->removeAllItemsWithName("A", false));
  EXPECT_FALSE(menu->itemExists("A"));
  // The entry was the last one under B, so the name goes too, although its item was destroyed
  // earlier.
  EXPECT_TRUE(menu->removeItem(id(2)));
  EXPECT_FALSE(menu->itemExists("B"));
  EXPECT_EQ(menu->disposed, Apples{});
}

TEST(BaseItemMenuChildrenTest, RegistersItselfThenItsActiveDescendantsDepthFirst) {
  testing_support::EngineFixture f;
  AppleMenu* menu = nullptr;
  Apples expected;
  Apple* hidden = nullptr;
  f.load([&](Scene& s) {
    SceneObject& top = s.createObject("Fruit");
    menu = &top.addComponent<AppleMenu>();
    expected.push_back(&top.addComponent<Apple>());
    SceneObject& first = s.createObject("Fruit", &top);
    expected.push_back(&first.addComponent<Apple>());
    // A grandchild made before its parent's siblings tells the orders apart: going level by level
    // would put it after the last child of the top object.
    expected.push_back(&s.createObject("Fruit", &first).addComponent<Apple>());
    SceneObject& off = s.createObject("Fruit", &top);
    hidden = &off.addComponent<Apple>();
    // An inactive object is passed over; it stands between two active children to show that the
    // walk carries on after it.
    off.setActive(false);
    expected.push_back(&s.createObject("Fruit", &top).addComponent<Apple>());
  });
  menu->registerChildrenAsItems();
  // All objects share one name, so a single lookup returns everything registered, in the order of
  // registration.
  EXPECT_EQ(menu->getAllItems("Fruit"), expected);
  EXPECT_FALSE(menu->itemExists(hidden->instanceId()));
}

}  // namespace
}  // namespace items_test
