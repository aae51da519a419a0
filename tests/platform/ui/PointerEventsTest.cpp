// Pointer events in order: enter and exit, press, click, drag, drop, wheel, touches.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/platform/ui/EventRecorder.h"
#include "tests/support/UiFixture.h"

using namespace ui_test;

namespace {

// Checks which objects receive pointer events and in what order. Recorders on the panel, its
// children A and B, and a separate object write into one shared journal, so the order between
// receivers shows as well as that within one. Each test moves, presses or touches through the
// fixture, then takes the journal and compares it with the events expected. Input set directly on
// the input object needs a frame before its events arrive.
class PointerEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    ui.load([&](Scene&) {
      SceneObject& panel = ui.image("Panel", nullptr, {0, 0, 500, 500}).object();
      record(panel, journal);
      SceneObject& a = ui.image("A", &panel, {0, 0, 100, 100}).object();
      record(a, journal);
      SceneObject& b = ui.image("B", &panel, {200, 0, 100, 100}).object();
      record(b, journal);
      ui.image("Plain", &a, {0, 0, 50, 50});  // no handler: its events go to A
      record(ui.image("Other", nullptr, {600, 0, 100, 100}).object(), journal);
    });
  }
  // Hands over what was recorded and leaves the journal empty, so each comparison covers only the
  // events since the last one. A call whose result is dropped clears away the set-up.
  Journal take() {
    Journal j;
    j.swap(journal);
    return j;
  }
  UiFixture ui;
  Journal journal;
};

TEST_F(PointerEvents, EnterAndExitGoToTheWholeChainThatChanges) {
  ui.moveTo({20, 20});
  EXPECT_EQ(take(), (Journal{"A.enter", "Panel.enter"})) << "Plain has no handler; the chain starts at it";
  ui.moveTo({220, 20});
  EXPECT_EQ(take(), (Journal{"A.exit", "B.enter"})) << "the shared parent keeps the pointer";
  ui.moveTo({620, 20});
  EXPECT_EQ(take(), (Journal{"B.exit", "Panel.exit", "Other.enter"}));
  ui.moveTo({900, 900});
  EXPECT_EQ(take(), (Journal{"Other.exit"}));
}

TEST_F(PointerEvents, PressAndReleaseOnTheSameReceiverClicks) {
  ui.moveTo({20, 20});
  take();
  ui.click({20, 20});
  EXPECT_EQ(take(), (Journal{"A.down", "A.init", "A.up", "A.click"})) << "presses on Plain go up to A";

  // The release still goes to A, which took the press, though the pointer is over B by then. The
  // exit and enter follow after it.
  ui.press({20, 20});
  ui.release({220, 20});
  EXPECT_EQ(take(), (Journal{"A.down", "A.init", "A.up", "A.exit", "B.enter"})) << "released elsewhere: no click";
}

TEST_F(PointerEvents, AStillPointerTapsWhatItPressedThoughTheLayoutMovedItAway) {
  ui.moveTo({20, 20});
  ui.press({20, 20});
  take();
  // What was pressed moves away beneath the pointer (a list closing the row above it), and B
  // comes under it.
  ui.f.scene().find("Canvas/Panel/A")->rectTransform()->setAnchoredPosition({0, 300});
  ui.f.scene().find("Canvas/Panel/B")->rectTransform()->setAnchoredPosition({0, 0});
  // The pointer has moved only 3 units since the press, so this still counts as a tap.
  ui.release({23, 20});
  // The journal is searched and not compared as a whole, because only the receiver of the click
  // matters here, not the enters and exits the moved objects cause.
  const Journal j = take();
  EXPECT_NE(std::find(j.begin(), j.end(), "A.click"), j.end()) << "the tap belongs to what it pressed";
  EXPECT_EQ(std::find(j.begin(), j.end(), "B.click"), j.end());
}

TEST_F(PointerEvents, DragBeginsAfterTheThresholdWithItsFirstMoveAndDropComesBeforeEnd) {
  ui.press({20, 20});
  take();
  ui.moveTo({25, 20});
  EXPECT_EQ(take(), Journal{}) << "5 units: still a press";
  // One long move passes the threshold and gives both the begin and the first drag in the same
  // frame, after the enter and exit for the new place.
  ui.moveTo({235, 30});
  EXPECT_EQ(take(), (Journal{"A.exit", "B.enter", "A.begin", "A.drag"}));
  ui.moveTo({240, 30});
  EXPECT_EQ(take(), (Journal{"A.drag"}));
  ui.release({240, 30});
  EXPECT_EQ(take(), (Journal{"A.up", "B.drop", "A.end"}))
      << "no click after a drag; the drop goes where the pointer is";

  // The recorder keeps the data of its last event, here the end of the drag: the position is the
  // current one, while the press position stays where the drag started.
  auto& a = *ui.f.scene().find("Canvas/Panel/A")->getComponent<EventRecorder>();
  EXPECT_EQ(a.last.position, (Vec2{240, 30}));
  EXPECT_EQ(a.last.pressPosition, (Vec2{20, 20}));
  EXPECT_EQ(a.last.pointerDrag.get(), &a.object());
}

TEST_F(PointerEvents, ClickCountsGrowForQuickRepeatsOnTheSameReceiver) {
  auto& a = *ui.f.scene().find("Canvas/Panel/A")->getComponent<EventRecorder>();
  ui.click({20, 20});
  EXPECT_EQ(a.last.clickCount, 1);
  ui.click({20, 20});
  EXPECT_EQ(a.last.clickCount, 2);
  // Thirty frames are half a second, too long for the next click to count as a repeat.
  ui.frames(30);
  ui.click({20, 20});
  EXPECT_EQ(a.last.clickCount, 1) << "half a second later it starts again";
}

TEST_F(PointerEvents, AClickOnNothingDoesNothingAndWheelGoesToTheScrollHandler) {
  ui.click({900, 900});
  EXPECT_EQ(take(), Journal{});
  ui.moveTo({20, 20});
  take();
  // The wheel event goes to A, which is the first handler up from Plain under the pointer.
  ui.input().scrollWheel({0, 2});
  ui.frame();
  EXPECT_EQ(take(), (Journal{"A.scroll"}));
  auto& a = *ui.f.scene().find("Canvas/Panel/A")->getComponent<EventRecorder>();
  EXPECT_EQ(a.last.scrollDelta, (Vec2{0, 2}));
}

TEST_F(PointerEvents, EveryFingerIsItsOwnPointer) {
  ui.input().touchDown(1, {20, 20});
  ui.input().touchDown(2, {220, 20});
  ui.frame();
  // The panel is entered twice, once for each finger, since a finger's enter chain takes no
  // account of the others.
  EXPECT_EQ(take(),
            (Journal{"A.enter", "Panel.enter", "A.down", "A.init", "B.enter", "Panel.enter", "B.down", "B.init"}));
  ui.input().touchUp(2, {220, 20});
  ui.frame();
  EXPECT_EQ(take(), (Journal{"B.up", "B.click", "B.exit", "Panel.exit"}));
  // A move of 5 by 4 is about 6.4 units, still short of a drag, so lifting the finger clicks.
  ui.input().touchMove(1, {25, 24});
  ui.frame();
  ui.input().touchUp(1, {25, 24});
  ui.frame();
  EXPECT_EQ(take(), (Journal{"A.up", "A.click", "A.exit", "Panel.exit"}));
  EXPECT_EQ(ui.events().pointer(1), nullptr) << "a lifted finger is forgotten";
}

// Destroys its own object in the middle of a delivery. The count lives in the test, because the
// component is gone by the time it is read.
struct SelfDestroyer : Component, ui::IPointerClickHandler {
  int* clicks = nullptr;  // outlives the destroyer
  void onPointerClick(PointerEventData&) override {
    ++*clicks;
    object().scene().destroy(object());
  }
};

TEST_F(PointerEvents, AReceiverThatDestroysItselfDoesNotBreakTheDelivery) {
  SceneObject& a = *ui.f.scene().find("Canvas/Panel/A");
  int clicks = 0;
  // It joins the recorder already on A, so the object that goes away has more than one receiver.
  a.addComponent<SelfDestroyer>().clicks = &clicks;
  ui.click({20, 20});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(ui.f.scene().find("Canvas/Panel/A"), nullptr);
  // Drops the events of the first click, so that the comparison below sees the second alone. Plain
  // was A's child and went with it, which leaves the panel under the pointer.
  take();
  ui.click({20, 20});
  EXPECT_EQ(take(), (Journal{"Panel.down", "Panel.init", "Panel.up", "Panel.click"}))
      << "now the panel is under the pointer";
}

// Fails on each press, with a message that the test looks for in the log.
struct Thrower : Component, ui::IPointerDownHandler {
  void onPointerDown(PointerEventData&) override { throw std::runtime_error("no presses today"); }
};

TEST_F(PointerEvents, AThrowingReceiverIsReportedAndTheOthersStillReceive) {
  ui.f.scene().find("Canvas/Panel/A")->addComponent<Thrower>();
  ui.click({20, 20});
  EXPECT_TRUE(ui.f.log().contains("Event handler of Thrower on 'A' failed: no presses today"));
  // The click reaching A's recorder shows that the failed handler ended neither the press nor the
  // delivery to the components beside it.
  EXPECT_NE(std::find(journal.begin(), journal.end(), "A.click"), journal.end());
}

}  // namespace
