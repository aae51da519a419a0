// Every way a drop can end, for plain and eased items and slots, seen after the drop, after the
// drag end and at rest; once through the handlers and once with the mouse.
#include <gtest/gtest.h>

#include "tests/ui/items/ItemsFixture.h"

namespace items_test {
namespace {

// The object expected to be the apple's parent. placeOf turns it into a scene object, and Target
// has a meaning only in rows that name a slot.
enum class Place { Home, Canvas, Target };

// Expected state at one moment: the apple's parent and what blocked() of its DraggableItem
// returns.
struct Stage {
  Place place;
  bool blocked;
};

// One drop and its outcome. Only the run through the handlers checks afterDrop; the mouse run
// first looks after the release, when the drag end has been handled too.
struct DropRow {
  const char* name;
  bool easedApple;
  const char* target;  // a slot, or nullptr for empty space
  Stage afterDrop, afterEnd, atRest;
};

constexpr Stage kHomeFree{Place::Home, false};
constexpr Stage kCanvasFree{Place::Canvas, false};
constexpr Stage kCanvasBlocked{Place::Canvas, true};
constexpr Stage kTargetFree{Place::Target, false};

// Blocked on the canvas marks a glide in progress or, without an inventory, the final state. With
// an eased slot and a plain item, "EasedSpare" expects canvas and blocked after the drop and the
// drag end, then the slot and unblocked at rest; "EasedLoose" expects canvas and blocked at all
// three stages.
const DropRow kRows[] = {
    {"over nothing, plain item", false, nullptr, kCanvasFree, kHomeFree, kHomeFree},
    {"over nothing, eased item", true, nullptr, kCanvasFree, kCanvasFree, kHomeFree},
    {"over an occupied slot, plain item", false, "Full", kCanvasFree, kHomeFree, kHomeFree},
    {"over an occupied eased slot, plain item", false, "EasedFull", kCanvasFree, kHomeFree, kHomeFree},
    {"over an occupied slot, eased item", true, "Full", kCanvasFree, kCanvasFree, kHomeFree},
    {"over an occupied eased slot, eased item", true, "EasedFull", kCanvasFree, kCanvasFree, kHomeFree},
    {"accepted, plain slot, plain item", false, "Spare", kTargetFree, kTargetFree, kTargetFree},
    {"accepted, plain slot, eased item", true, "Spare", kTargetFree, kTargetFree, kTargetFree},
    {"accepted, eased slot, plain item", false, "EasedSpare", kCanvasBlocked, kCanvasBlocked, kTargetFree},
    {"accepted, eased slot, eased item", true, "EasedSpare", kCanvasBlocked, kCanvasBlocked, kTargetFree},
    {"refused, plain item, plain slot", false, "OrangeSlot", kHomeFree, kHomeFree, kHomeFree},
    {"refused, plain item, eased slot", false, "EasedOrangeSlot", kHomeFree, kHomeFree, kHomeFree},
    {"refused, eased item, plain slot", true, "OrangeSlot", kCanvasBlocked, kCanvasBlocked, kHomeFree},
    {"refused, eased item, eased slot", true, "EasedOrangeSlot", kCanvasBlocked, kCanvasBlocked, kHomeFree},
    {"no inventory, plain item, plain slot", false, "Loose", kCanvasBlocked, kCanvasBlocked, kCanvasBlocked},
    {"no inventory, plain item, eased slot", false, "EasedLoose", kCanvasBlocked, kCanvasBlocked, kCanvasBlocked},
    {"no inventory, eased item, plain slot", true, "Loose", kCanvasBlocked, kCanvasBlocked, kCanvasBlocked},
    {"no inventory, eased item, eased slot", true, "EasedLoose", kCanvasBlocked, kCanvasBlocked, kCanvasBlocked},
};

class DropTable {
 public:
  // home_ is looked up in fx_, so fx_ must stay declared before it: members are initialised in
  // declaration order, whatever this list says.
  DropTable(const DropRow& row, bool byMouse) : row_(row), fx_(row.easedApple), home_(fx_.find("Home")) {
    target_ = row.target ? &fx_.find(row.target) : nullptr;
    release_ = target_ ? fx_.releasePointOver(row.target) : ItemsFixture::kNowhere;
    where_ = std::string(row.name) + (byMouse ? ", by mouse" : ", by hand");
  }

  // Target dereferences target_, so a row whose target is nullptr must not use kTargetFree.
  SceneObject& placeOf(Place place) const {
    if (place == Place::Home) return home_;
    if (place == Place::Target) return *target_;
    return *fx_.ui.canvas;
  }
  void expectStage(const Stage& stage, const char* when) const {
    const SceneObject& apple = *fx_.apple;
    EXPECT_EQ(apple.parent(), &placeOf(stage.place)) << where_ << ", " << when << ": under " << apple.parent()->name();
    EXPECT_EQ(fx_.draggable(apple).blocked(), stage.blocked) << where_ << ", " << when;
  }
  void expectAtRest() {
    // The fixture counts 120 frames as two seconds, so 40 frames are about 0.67 s, enough for a
    // default glide of half a second.
    fx_.ui.frames(40);
    expectStage(row_.atRest, "at rest");
    // Where it ended: on its holder's pivot, or (no inventory) where it was released.
    const Vec2 expected = row_.atRest.place == Place::Canvas ? release_ - ItemsFixture::kGrab
                                                             : ItemsFixture::at(placeOf(row_.atRest.place));
    // Grabbed at (10, 10) and released at slot + (50, 50), an apple left on the canvas has its
    // pivot at slot + (40, 40).
    ItemsFixture::expectAt(*fx_.apple, expected, where_);
    // Both group flags must be on in the "no inventory" rows as well, although blocked() stays
    // true there.
    EXPECT_TRUE(fx_.apple->getComponent<CanvasGroup>()->interactable()) << where_;
    EXPECT_TRUE(fx_.apple->getComponent<CanvasGroup>()->blocksRaycasts()) << where_;
    const ItemId apple = fx_.apple->getComponent<Apple>()->instanceId();
    // The basket keeps the apple registered even when it ends on the canvas or under a slot
    // without an inventory.
    EXPECT_TRUE(fx_.basket->itemExists(apple)) << where_;
    EXPECT_FALSE(fx_.crate->itemExists(apple)) << where_ << ": the crate takes no apples";
    EXPECT_EQ(fx_.journal, std::vector<std::string>{}) << where_ << ": the apple never leaves the basket";
  }

  // The drop comes before the drag end, and the stage between them is visible only here. With no
  // target no drop is sent, so afterDrop then describes the apple still being dragged.
  void byHand() {
    HandDrag drag(*fx_.apple, ItemsFixture::at(*fx_.apple) + ItemsFixture::kGrab);
    drag.moveTo(release_);
    if (target_) drag.dropOn(*target_);
    expectStage(row_.afterDrop, "after the drop");
    drag.end();
    expectStage(row_.afterEnd, "after the drag end");
    expectAtRest();
  }
  void byMouse() {
    fx_.dragWithMouse(*fx_.apple, release_);
    expectStage(row_.afterEnd, "after the release");
    expectAtRest();
  }

 private:
  // Refers to an element of kRows, which outlives each DropTable.
  const DropRow& row_;
  ItemsFixture fx_;
  SceneObject& home_;
  SceneObject* target_ = nullptr;
  Vec2 release_;
  std::string where_;
};

// Each run builds its own DropTable and thus a new scene, so no drag starts from what an earlier
// one left. The checks are non-fatal: a failing row is named through where_ and the remaining rows
// still run.
TEST(DropTableTest, EveryRowEndsAsTheTableSays) {
  for (const DropRow& row : kRows) {
    DropTable(row, false).byHand();
    DropTable(row, true).byMouse();
  }
}

}  // namespace
}  // namespace items_test
