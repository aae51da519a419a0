// Dragging itself: the grab point, the eased glides, drags during a glide, a missing set-up.
#include <gtest/gtest.h>

#include "tests/ui/items/ItemsFixture.h"

namespace items_test {
namespace {

TEST(DraggableItemTest, TheItemKeepsThePointersGrabOffsetAboveEverything) {
  ItemsFixture fx;
  const Vec2 pivot = ItemsFixture::at(*fx.apple);
  // The press lands one nudge short of the grab point and the move after it starts the drag. The
  // offset that is kept, (10, 0), is the one after that move.
  fx.ui.press(pivot + Vec2{10, 0} - ItemsFixture::kNudge);
  fx.ui.moveTo(pivot + Vec2{10, 0});
  EXPECT_EQ(fx.apple->parent(), fx.ui.canvas);
  EXPECT_EQ(fx.apple->siblingIndex(), static_cast<int>(fx.ui.canvas->childCount()) - 1) << "drawn above the rest";
  // While dragged the item must let raycasts through, or it would hide the slots beneath it from
  // the pointer.
  EXPECT_FALSE(fx.apple->getComponent<CanvasGroup>()->blocksRaycasts());
  for (Vec2 pointer : {Vec2{400, 600}, Vec2{420, 650}, Vec2{800, 1500}}) {
    fx.ui.moveTo(pointer);
    // With the pointer at (400, 600), for example, the pivot belongs at (390, 600).
    ItemsFixture::expectAt(*fx.apple, pointer - Vec2{10, 0}, "the pivot 10 units left of the pointer");
  }
  fx.ui.release({800, 1500});
  EXPECT_EQ(fx.apple->parent(), &fx.find("Home"));
  ItemsFixture::expectAt(*fx.apple, pivot, "returned to the same place");
  EXPECT_TRUE(fx.apple->getComponent<CanvasGroup>()->blocksRaycasts());
}

TEST(DraggableItemTest, AnEasedItemGlidesBackInHalfASecondAndCannotBeUsedMeanwhile) {
  ItemsFixture fx(true);
  const SceneObject& home = fx.find("Home");
  // Where the pivot is at the release, as the mouse holds the item at kGrab from its pivot.
  const Vec2 released = ItemsFixture::kNowhere - ItemsFixture::kGrab;
  fx.dragWithMouse(*fx.apple, ItemsFixture::kNowhere);
  const CanvasGroup& group = *fx.apple->getComponent<CanvasGroup>();
  EXPECT_FALSE(group.interactable());
  // The gliding item still catches the pointer but does not react to it.
  EXPECT_TRUE(group.blocksRaycasts());
  // The release frame is the first of the glide's thirty.
  fx.ui.frames(14);
  const Vec2 path = ItemsFixture::at(home) - released;
  const Vec2 travelled = ItemsFixture::at(*fx.apple) - released;
  // With the release frame, 15 of the 30 frames have passed, so half the path should be covered on
  // each axis.
  EXPECT_NEAR(travelled.x / path.x, 0.5, 0.05) << "linear by default";
  EXPECT_NEAR(travelled.y / path.y, 0.5, 0.05);
  EXPECT_FALSE(group.interactable());
  EXPECT_EQ(fx.apple->parent(), fx.ui.canvas) << "gliding under the canvas";
  // Adds the frames already run to those still needed; the bounds allow one frame either way
  // around 30.
  const int frames = 15 + ItemsFixture::framesUntilUnder(fx.ui, *fx.apple, home);
  EXPECT_GE(frames, 29);
  EXPECT_LE(frames, 31);
  EXPECT_TRUE(group.interactable());
  EXPECT_FALSE(fx.draggable(*fx.apple).blocked());
  ItemsFixture::expectAt(*fx.apple, ItemsFixture::at(home), "home");
}

TEST(DraggableItemTest, GlidesRunOnGameTime) {
  ItemsFixture fx(true);
  SceneObject& eased = fx.find("EasedSpare");
  // The first release makes the slot glide the apple in. The second starts from that slot and
  // misses, so the apple glides back to it, and both rounds end under the same parent.
  for (Vec2 release : {fx.releasePointOver("EasedSpare"), ItemsFixture::kNowhere}) {
    fx.dragWithMouse(*fx.apple, release);
    Time::setTimeScale(0);
    // Twice the length of a glide, so one that ignored the pause would have arrived.
    fx.ui.frames(60);
    EXPECT_EQ(fx.apple->parent(), fx.ui.canvas) << "held while the game is paused";
    Time::setTimeScale(1);
    fx.ui.frames(40);
    EXPECT_EQ(fx.apple->parent(), &eased) << "the slot's glide in, then the item's glide back";
  }
}

TEST(DraggableItemTest, AnEasedSlotTakesASecondItemWhileTheFirstGlidesIn) {
  ItemsFixture fx(false, true);
  SceneObject& eased = fx.find("EasedSpare");
  SceneObject& second = *fx.find("Spare").child(0);
  fx.dragWithMouse(*fx.apple, fx.releasePointOver("EasedSpare"));
  // A gliding item is under the canvas and not yet a child of the slot, which is why the slot
  // still has room for a second one.
  EXPECT_EQ(eased.childCount(), 0u) << "empty while the apple glides";
  // Beside the gliding apple, which catches the pointer where it covers the slot.
  fx.dragWithMouse(second, ItemsFixture::at(eased) + Vec2{5, 5});
  EXPECT_TRUE(fx.draggable(second).blocked()) << "taken in, not sent back";
  fx.ui.frames(40);
  ASSERT_EQ(eased.childCount(), 2u);
  // Both are children by now, and the slot reports the one that arrived first.
  EXPECT_EQ(eased.getComponent<Slot>()->Item(), fx.apple) << "the first to arrive";
  EXPECT_EQ(eased.child(1), &second);
  for (const SceneObject* item : {fx.apple, &second}) {
    ItemsFixture::expectAt(*item, ItemsFixture::at(eased), "on the slot");
    EXPECT_FALSE(fx.draggable(*item).blocked());
  }
  EXPECT_EQ(fx.journal, std::vector<std::string>{});
}

TEST(DraggableItemTest, ADragThatBeginsDuringAGlideEndsItAndKeepsTheHolderItWasGoingBackTo) {
  ItemsFixture fx(true);
  const Vec2 home = ItemsFixture::at(fx.find("Home"));
  {
    HandDrag away(*fx.apple, ItemsFixture::at(*fx.apple));
    // The scope ends the first drag object before the second drag begins.
    away.moveTo(ItemsFixture::kNowhere);
    away.end();
  }
  // Few enough frames to leave the apple in the middle of its glide.
  fx.ui.frames(5);
  EXPECT_EQ(fx.draggable(*fx.apple).previousParent(), &fx.find("Home"));
  HandDrag again(*fx.apple, ItemsFixture::at(*fx.apple));
  // During the glide the apple's parent is the canvas. Taking that as the holder would leave the
  // apple there after the second drag.
  EXPECT_EQ(fx.draggable(*fx.apple).previousParent(), &fx.find("Home"));
  EXPECT_EQ(fx.apple->parent(), fx.ui.canvas);
  const Vec2 held = ItemsFixture::at(*fx.apple);
  // Long enough for the old glide to have finished, so an apple that has not moved shows the glide
  // was stopped and not just slowed.
  fx.ui.frames(30);
  ItemsFixture::expectAt(*fx.apple, held, "the glide has ended");
  again.moveTo(ItemsFixture::kNowhere);
  again.end();
  fx.ui.frames(60);
  EXPECT_EQ(fx.apple->parent(), &fx.find("Home"));
  // The return goes to the place in Home, not to the point in mid-glide where the second drag
  // picked the apple up.
  ItemsFixture::expectAt(*fx.apple, home, "back where the first drag began");
}

TEST(DraggableItemTest, AnItemWhoseHolderIsGoneStaysUnderTheCanvasWhereItCameFrom) {
  ItemsFixture fx;
  const Vec2 home = ItemsFixture::at(fx.find("Home"));
  HandDrag drag(*fx.apple, home);
  drag.moveTo(ItemsFixture::kNowhere);
  // The apple survives this because it is under the canvas while dragged, not under Home.
  fx.ui.scene->destroy(fx.find("Home"));
  fx.ui.frame();
  EXPECT_EQ(fx.draggable(*fx.apple).previousParent(), nullptr);
  drag.end();
  EXPECT_EQ(fx.apple->parent(), fx.ui.canvas);
  // The position is restored even though there is no holder left to go back under.
  ItemsFixture::expectAt(*fx.apple, home, "where the drag began");
}

TEST(DraggableItemTest, AnItemWithoutACanvasGroupSaysSoAndDoesNotMove) {
  ItemsFixture fx;
  // The image gives the pointer something to hit, and the canvas group is left out on purpose.
  SceneObject& pebble = fx.ui.image("Pebble", &fx.find("Loose"), {0, 0, 100, 100}).object();
  pebble.addComponent<DraggableItem>();
  fx.dragWithMouse(pebble, ItemsFixture::kNowhere);
  EXPECT_TRUE(fx.ui.f.log().contains(
      "DraggableItem on 'Pebble' cannot be dragged: it needs a canvas group on its object and a canvas above it"));
  EXPECT_EQ(pebble.parent(), &fx.find("Loose"));
  // The drag ends at a far point, so a set-up that was only partly refused would show as a changed
  // parent or position.
  ItemsFixture::expectAt(pebble, ItemsFixture::at(fx.find("Loose")), "unmoved");
}

}  // namespace
}  // namespace items_test
