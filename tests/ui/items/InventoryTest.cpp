// Inventories deciding over dropped items: moves inside one inventory, between two, refusals.
#include <gtest/gtest.h>

#include "tests/ui/items/ItemsFixture.h"

namespace items_test {
namespace {

using Journal = std::vector<std::string>;

// Works only for objects with an Apple component; the orange below is looked up by its name
// instead.
ItemId idOf(const SceneObject& item) { return item.getComponent<Apple>()->instanceId(); }

// Both moves stay within the basket, so its registration is unchanged and neither the added nor
// the lost hook may write to the journal.
TEST(InventoryTest, MovesBetweenSlotsOfOneInventoryRunNoHooks) {
  ItemsFixture fx;
  fx.dragWithMouse(*fx.apple, fx.releasePointOver("Spare"));
  EXPECT_EQ(fx.apple->parent(), &fx.find("Spare"));
  ItemsFixture::expectAt(*fx.apple, ItemsFixture::at(fx.find("Spare")), "on the slot's pivot");

  // Home is empty now; releasing over it puts the apple back through the inventory.
  fx.dragWithMouse(*fx.apple, fx.releasePointOver("Home"));
  EXPECT_EQ(fx.apple->parent(), &fx.find("Home"));
  ItemsFixture::expectAt(*fx.apple, ItemsFixture::at(fx.find("Home")), "back home");
  EXPECT_FALSE(fx.draggable(*fx.apple).blocked());
  EXPECT_EQ(fx.journal, Journal{});
  EXPECT_TRUE(fx.basket->itemExists(idOf(*fx.apple)));
}

// Each journal entry records the item count, and for an added item its parent, at the moment the
// hook runs. "holds 0" therefore shows that the removal is already done, and "under Canvas" that
// the slot has not yet become the parent.
TEST(InventoryTest, AMoveToAnotherInventoryTellsTheOldOneFirstThenTheSlotTakesIt) {
  ItemsFixture fx;
  fx.dragWithMouse(*fx.apple, fx.releasePointOver("BagSlot"));
  EXPECT_EQ(fx.journal, (Journal{"Basket.lost, holds 0", "Bag.added Apple under Canvas, holds 1"}))
      << "the basket has removed it before its hook; the bag has filed it before the slot takes it";
  EXPECT_EQ(fx.apple->parent(), &fx.find("BagSlot"));
  EXPECT_FALSE(fx.basket->itemExists(idOf(*fx.apple)));
  EXPECT_TRUE(fx.bag->itemExists(idOf(*fx.apple)));

  // Cleared so that the next comparison sees only the hooks of the move back.
  fx.journal.clear();
  fx.dragWithMouse(*fx.apple, fx.releasePointOver("EasedSpare"));
  EXPECT_EQ(fx.journal, (Journal{"Bag.lost, holds 0", "Basket.added Apple under Canvas, holds 1"}));
  // With an eased slot the inventories change hands at the drop, before the glide: both hooks have
  // run while the apple is still a child of the canvas. Code that reacts to the hooks can't count
  // on the final parent.
  EXPECT_EQ(fx.apple->parent(), fx.ui.canvas) << "gliding in";
  fx.ui.frames(40);
  EXPECT_EQ(fx.apple->parent(), &fx.find("EasedSpare"));
  EXPECT_TRUE(fx.basket->itemExists(idOf(*fx.apple)));
  EXPECT_FALSE(fx.bag->itemExists(idOf(*fx.apple)));
}

TEST(InventoryTest, AnInventoryRefusesWhatItDoesNotHoldAndRegistersNothing) {
  ItemsFixture fx;
  // The orange is added after the scene has loaded. The empty journal expected below covers this
  // placement too, so putting it into the crate's slot must not run the added hook.
  SceneObject& orange = fx.item<Orange>("Orange", fx.find("OrangeSlot"), false);
  fx.dragWithMouse(orange, fx.releasePointOver("Spare"));
  EXPECT_EQ(orange.parent(), &fx.find("OrangeSlot")) << "sent back";
  EXPECT_EQ(fx.find("Spare").childCount(), 0u);
  EXPECT_EQ(fx.journal, Journal{});
  EXPECT_FALSE(fx.basket->itemExists("Orange"));
}

// Three drags in a row with one apple: refused by the crate, released over nothing, accepted by
// Spare. Each must leave it fit for the next, which is why blocked() is checked after the refusal
// and again at the end.
TEST(InventoryTest, ARefusedPlainItemIsBackAtRestAndReturnsFromTheNextDropOnNothing) {
  ItemsFixture fx;
  fx.dragWithMouse(*fx.apple, fx.releasePointOver("OrangeSlot"));
  EXPECT_EQ(fx.apple->parent(), &fx.find("Home"));
  EXPECT_FALSE(fx.draggable(*fx.apple).blocked());

  fx.dragWithMouse(*fx.apple, ItemsFixture::kNowhere);
  EXPECT_EQ(fx.apple->parent(), &fx.find("Home")) << "not stranded where it was released";
  ItemsFixture::expectAt(*fx.apple, ItemsFixture::at(fx.find("Home")), "back home");

  fx.dragWithMouse(*fx.apple, fx.releasePointOver("Spare"));
  EXPECT_EQ(fx.apple->parent(), &fx.find("Spare"));
  EXPECT_FALSE(fx.draggable(*fx.apple).blocked());
  EXPECT_EQ(fx.journal, Journal{});
}

// The handler is called directly, first with a stone, which has an image but no item components,
// as the dragged object, then with no dragged object at all. Both calls must leave the slot empty
// and the stone where it was.
TEST(InventoryTest, ASlotIgnoresAnObjectThatIsNoItem) {
  ItemsFixture fx;
  SceneObject& stone = *fx.find("Full").child(0);
  PointerEventData pointer;
  pointer.pointerDrag = &stone;
  fx.find("Spare").getComponent<Slot>()->onDrop(pointer);
  pointer.pointerDrag.reset();
  fx.find("Spare").getComponent<Slot>()->onDrop(pointer);
  EXPECT_EQ(stone.parent(), &fx.find("Full"));
  EXPECT_EQ(fx.find("Spare").getComponent<Slot>()->Item(), nullptr);
  EXPECT_EQ(fx.journal, Journal{});
}

// ItemComponent gives null in two cases: the item lacks the component, as with Orange on the
// apple, or the slot is empty, as with Spare.
TEST(InventoryTest, ASlotShowsItsItemAndItsComponents) {
  ItemsFixture fx;
  const Slot& home = *fx.find("Home").getComponent<Slot>();
  EXPECT_EQ(home.Item(), fx.apple);
  EXPECT_EQ(home.ItemComponent<Apple>(), fx.apple->getComponent<Apple>());
  EXPECT_EQ(home.ItemComponent<Orange>(), nullptr);
  const Slot& spare = *fx.find("Spare").getComponent<Slot>();
  EXPECT_EQ(spare.Item(), nullptr);
  EXPECT_EQ(spare.ItemComponent<Apple>(), nullptr);
}

}  // namespace
}  // namespace items_test
