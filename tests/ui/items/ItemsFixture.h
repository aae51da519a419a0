// Two apple inventories and an orange inventory with plain and eased slots, slots with no
// inventory, and one apple to drag, on a screen-space canvas. The apple is dragged with the
// mouse or by calling its handlers in the order the event system would.
//
//   Basket: Home (the apple's), Spare, EasedSpare, Full and EasedFull (each holding a stone)
//   Bag:    BagSlot, EasedBagSlot           Crate (oranges): OrangeSlot, EasedOrangeSlot
//   no inventory: Loose, EasedLoose
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/UiFixture.h"
#include "tests/ui/items/Fruit.h"
#include "ui/items/BaseInventory.h"
#include "ui/items/DraggableItem.h"
#include "ui/items/EasedDraggableItem.h"
#include "ui/items/EasedSlot.h"
#include "ui/items/Slot.h"

namespace items_test {

using namespace ui_test;
using namespace DeziDUzadu;

// Writes its hooks into a journal: what was added, where it lay then, and how many items the
// inventory holds at that moment.
template <class T>
class RecordingInventory : public BaseInventory<T> {
 public:
  using BaseItemMenu<T>::itemExists;
  std::vector<std::string>* journal = nullptr;

 protected:
  void addedNewItem(T& item) override {
    journal->push_back(this->object().name() + ".added " + item.object().name() + " under " +
                       item.object().parent()->name() + ", holds " + std::to_string(this->items.size()));
  }
  void lostItem() override {
    journal->push_back(this->object().name() + ".lost, holds " + std::to_string(this->items.size()));
  }
};

class ItemsFixture {
 public:
  static constexpr Rect kScreen{0, 0, 1080, 1920};
  static constexpr Vec2 kNowhere{600, 1200};
  // Grabbed here relative to its pivot; released at slot + kRelease, which leaves its pivot
  // (40, 40) off the slot's.
  static constexpr Vec2 kGrab{10, 10};
  static constexpr Vec2 kRelease{50, 50};
  // A drag begins with the movement that passes the drag threshold and takes the pointer's
  // position then as its grab point: the mouse presses this far before kGrab.
  static constexpr Vec2 kNudge{0, -12};

  // With `secondApple`, another plain apple ("Apple2") lies in Spare.
  explicit ItemsFixture(bool easedApple = false, bool secondApple = false) {
    ui.load([&](Scene&) {
      SceneObject& basketObject = ui.box("Basket", nullptr, kScreen);
      basket = &inventory<Apple>(basketObject);
      SceneObject& home = slot("Home", basketObject, {100, 100});
      SceneObject& spare = slot("Spare", basketObject, {300, 100});
      if (secondApple) item<Apple>("Apple2", spare, false);
      slot("EasedSpare", basketObject, {500, 100}, true);
      ui.image("Stone", &slot("Full", basketObject, {700, 100}), {0, 0, 100, 100});
      ui.image("Stone", &slot("EasedFull", basketObject, {900, 100}, true), {0, 0, 100, 100});
      SceneObject& bagObject = ui.box("Bag", nullptr, kScreen);
      bag = &inventory<Apple>(bagObject);
      slot("BagSlot", bagObject, {100, 400});
      slot("EasedBagSlot", bagObject, {300, 400}, true);
      SceneObject& crateObject = ui.box("Crate", nullptr, kScreen);
      crate = &inventory<Orange>(crateObject);
      slot("OrangeSlot", crateObject, {500, 400});
      slot("EasedOrangeSlot", crateObject, {700, 400}, true);
      slot("Loose", *ui.canvas, {100, 700});
      slot("EasedLoose", *ui.canvas, {300, 700}, true);
      apple = &item<Apple>("Apple", home, easedApple);
    });
    ui.frame();
  }

  template <class T>
  RecordingInventory<T>& inventory(SceneObject& at) {
    auto& inventory = at.addComponent<RecordingInventory<T>>();
    inventory.journal = &journal;
    return inventory;
  }
  SceneObject& slot(const std::string& name, SceneObject& parent, Vec2 at, bool eased = false) {
    SceneObject& o = ui.image(name, &parent, {at.x, at.y, 100, 100}).object();
    if (eased) o.addComponent<EasedSlot>();
    else o.addComponent<Slot>();
    return o;
  }
  // An item that fills its slot.
  template <class T>
  SceneObject& item(const std::string& name, SceneObject& holder, bool eased) {
    SceneObject& o = ui.image(name, &holder, {0, 0, 100, 100}).object();
    o.addComponent<CanvasGroup>();
    if (eased) o.addComponent<EasedDraggableItem>();
    else o.addComponent<DraggableItem>();
    o.addComponent<T>();
    return o;
  }

  SceneObject& find(const std::string& slotName) const {
    for (const char* inventory : {"Basket/", "Bag/", "Crate/", ""})
      if (SceneObject* o = ui.scene->find("Canvas/" + std::string(inventory) + slotName)) return *o;
    throw std::invalid_argument("no slot " + slotName);
  }
  static Vec2 at(const SceneObject& o) { return o.transform().position().xy(); }
  static void expectAt(const SceneObject& o, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(at(o).x, expected.x, 1e-3) << what << ": " << o.name() << " x";
    EXPECT_NEAR(at(o).y, expected.y, 1e-3) << what << ": " << o.name() << " y";
  }
  DraggableItem& draggable(const SceneObject& item) const { return *item.getComponent<DraggableItem>(); }

  // A drag of the item grabbed at kGrab, released at `to`.
  static void dragWithMouse(UiFixture& ui, const SceneObject& item, Vec2 to) {
    const Vec2 grab = at(item) + kGrab;
    ui.press(grab - kNudge);
    ui.moveTo(grab);
    ui.moveTo(to);
    ui.release(to);
  }
  void dragWithMouse(const SceneObject& item, Vec2 to) { dragWithMouse(ui, item, to); }
  // Frames until `item` is a child of `place`, at most two seconds.
  static int framesUntilUnder(UiFixture& ui, const SceneObject& item, const SceneObject& place) {
    int frames = 0;
    for (; item.parent() != &place && frames < 120; ++frames) ui.frame();
    return frames;
  }
  Vec2 releasePointOver(const std::string& slotName) const { return at(find(slotName)) + kRelease; }

  UiFixture ui;
  std::vector<std::string> journal;
  RecordingInventory<Apple>* basket = nullptr;
  RecordingInventory<Apple>* bag = nullptr;
  RecordingInventory<Orange>* crate = nullptr;
  SceneObject* apple = nullptr;
};

// One drag carried out by calling the item's and the slot's handlers directly, so that the
// state between the drop and the drag end can be seen.
class HandDrag {
 public:
  HandDrag(SceneObject& item, Vec2 grab) : item_(*item.getComponent<DraggableItem>()) {
    pointer_.pointerDrag = &item;
    pointer_.position = grab;
    item_.onBeginDrag(pointer_);
    item_.onDrag(pointer_);
  }
  void moveTo(Vec2 p) {
    pointer_.position = p;
    item_.onDrag(pointer_);
  }
  void dropOn(SceneObject& target) { target.getComponent<Slot>()->onDrop(pointer_); }
  void end() { item_.onEndDrag(pointer_); }

 private:
  DraggableItem& item_;
  PointerEventData pointer_;
};

}  // namespace items_test
