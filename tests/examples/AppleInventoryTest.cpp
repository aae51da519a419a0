// The inventory scene: apples dragged between the stall and the basket (two apple inventories)
// and into the orange crate.
#include "examples/AppleInventory.h"

#include <gtest/gtest.h>

#include "tests/examples/ExampleHarness.h"

namespace examples_test {
namespace {

using DeziDUzadu::AppleInventory;

class InventoryScene : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.load("assets/scenes/Inventory.json"));
    h.step();
  }
  // Drags the apple and waits until it has glided into place and the stock texts are typed.
  void move(const std::string& apple, const std::string& slot) {
    drag(h, part(h, apple), part(h, slot));
    h.steps(150);
  }

  Harness h;
};

TEST_F(InventoryScene, TypesTheStockOfBothInventoriesAsApplesMoveInAndOut) {
  move("Canvas/Stall/Slot1/Gala", "Canvas/Basket/Slot1");
  move("Canvas/Stall/Slot2/Fuji", "Canvas/Basket/Slot2");
  EXPECT_EQ(textOf(h, "Canvas/Basket/Stock"), "Stock: Gala, Fuji\nTotal: 20\nAverage: 10");
  EXPECT_EQ(textOf(h, "Canvas/Stall/Stock"), "Stock: Crab\nTotal: 5\nAverage: 5");

  move("Canvas/Stall/Slot3/Crab", "Canvas/Basket/Slot3");
  EXPECT_EQ(textOf(h, "Canvas/Basket/Stock"), "Stock: Gala, Fuji, Crab\nTotal: 25\nAverage: 8");
  auto& basket = component<AppleInventory>(h, "Canvas/Basket");
  EXPECT_EQ(basket.total, 25);
  EXPECT_EQ(basket.average, 8) << "25 / 3, truncated";
  ASSERT_EQ(basket.fruits.size(), 3u);
  EXPECT_EQ(basket.fruits[2]->appleName, "Crab");

  // The stall's last apple is gone.
  EXPECT_EQ(textOf(h, "Canvas/Stall/Stock"), "Stock\nTotal: 0\nAverage: 0");
  EXPECT_TRUE(component<AppleInventory>(h, "Canvas/Stall").fruits.empty());

  move("Canvas/Basket/Slot2/Fuji", "Canvas/Stall/Slot3");
  EXPECT_EQ(textOf(h, "Canvas/Stall/Stock"), "Stock: Fuji\nTotal: 10\nAverage: 10");
  EXPECT_EQ(textOf(h, "Canvas/Basket/Stock"), "Stock: Gala, Crab\nTotal: 15\nAverage: 7");
  EXPECT_TRUE(h.logLines().empty());
}

// Gala is dropped on no slot and glides back to the stall; caught again on the way, it is dropped
// into the basket (the stall loses it) or on no slot again (it stays the stall's).
TEST_F(InventoryScene, AnAppleCaughtOnItsWayBackBelongsToExactlyOneInventory) {
  for (const bool intoTheBasket : {false, true}) {
    SetUp();
    SceneObject& gala = part(h, "Canvas/Stall/Slot1/Gala");
    const Vec2 nowhere{540, 1000};  // between the stall and the basket
    drag(h, gala, nowhere);
    h.steps(10);
    ASSERT_EQ(gala.parent(), &part(h, "Canvas")) << "still gliding back";
    if (intoTheBasket) drag(h, gala, screenCenterOf(part(h, "Canvas/Basket/Slot1")));
    else drag(h, gala, nowhere);
    h.steps(150);
    const std::string home = intoTheBasket ? "Canvas/Basket/Slot1" : "Canvas/Stall/Slot1";
    EXPECT_EQ(gala.parent(), &part(h, home)) << "settled, and not pulled back by the first glide";
    EXPECT_EQ(component<AppleInventory>(h, "Canvas/Stall").itemExists("Gala"), !intoTheBasket);
    EXPECT_EQ(component<AppleInventory>(h, "Canvas/Basket").itemExists("Gala"), intoTheBasket);
    EXPECT_TRUE(h.logLines().empty());
  }
}

TEST_F(InventoryScene, TheOrangeCrateSendsApplesBackUntyped) {
  h.steps(150);  // the stall's first message is typed
  const std::string before = textOf(h, "Canvas/Stall/Stock");
  move("Canvas/Stall/Slot1/Gala", "Canvas/Crate/Slot3");
  EXPECT_EQ(part(h, "Canvas/Stall/Slot1/Gala").parent(), &part(h, "Canvas/Stall/Slot1"));
  EXPECT_EQ(part(h, "Canvas/Crate/Slot3").childCount(), 0u);
  EXPECT_EQ(textOf(h, "Canvas/Stall/Stock"), before);
  EXPECT_EQ(before, "Stock: Gala, Fuji, Crab\nTotal: 25\nAverage: 8");
}

}  // namespace
}  // namespace examples_test
