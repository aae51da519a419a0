// The selection rules, pressing to select, and keyboard events to the selection.
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "tests/platform/ui/EventRecorder.h"
#include "tests/support/UiFixture.h"

using namespace ui_test;

namespace {

// Selects `target` when it gains the selection itself: the nested request must be refused.
struct GreedySelector : Component, ui::ISelectHandler {
  SceneObject* target = nullptr;
  // Runs while the event system is still delivering the select event, which makes this a nested
  // request.
  void onSelect(BaseEventData&) override { EventSystem::current().setSelectedGameObject(target); }
};

// The three objects share one 10 × 10 square and are created in the order A, B, C, so a click
// there finds C. Each has a recorder that writes entries such as "A.select" to the common journal,
// which lets the tests check order across objects.
class Selection : public ::testing::Test {
 protected:
  void SetUp() override {
    ui.load([&](Scene&) {
      for (const char* name : {"A", "B", "C"}) {
        SceneObject& o = ui.image(name, nullptr, {0, 0, 10, 10}).object();
        record(o, journal);
        o.addComponent<Selectable>();
      }
    });
    a = ui.f.scene().find("Canvas/A");
    b = ui.f.scene().find("Canvas/B");
    c = ui.f.scene().find("Canvas/C");
  }
  UiFixture ui;
  Journal journal;
  SceneObject *a, *b, *c;
};

TEST_F(Selection, ChangingTheSelectionDeselectsTheOldOneFirstAndRepeatingItDoesNothing) {
  EventSystem& events = ui.events();
  events.setSelectedGameObject(a);
  events.setSelectedGameObject(b);
  // Asking for the current selection again must add neither a deselect nor a select entry.
  events.setSelectedGameObject(b);
  EXPECT_EQ(journal, (Journal{"A.select", "A.deselect", "B.select"}));
  EXPECT_EQ(events.currentSelectedGameObject(), b);
  EXPECT_TRUE(b->getComponent<Selectable>()->hasSelection());
  EXPECT_FALSE(a->getComponent<Selectable>()->hasSelection());
  events.setSelectedGameObject(nullptr);
  EXPECT_EQ(journal.back(), "B.deselect");
  EXPECT_EQ(events.currentSelectedGameObject(), nullptr);
}

TEST_F(Selection, ARequestWhileAChangeIsDeliveredIsRefusedWithALogLine) {
  // B now asks for C from within its own select event.
  b->addComponent<GreedySelector>().target = c;
  ui.events().setSelectedGameObject(b);
  EXPECT_EQ(ui.events().currentSelectedGameObject(), b);
  EXPECT_TRUE(ui.f.log().contains("Attempting to select C while already selecting an object."));
  // Only B's entry appears: the refused request neither deselected B nor reached C.
  EXPECT_EQ(journal, (Journal{"B.select"}));
  // The guard must be lifted once delivery ends, or every later change of selection would be
  // refused too.
  EXPECT_FALSE(ui.events().alreadySelecting());
}

TEST_F(Selection, PressingASelectableSelectsItAndPressingNothingDeselects) {
  ui.image("Blocker", nullptr, {500, 500, 10, 10});  // a graphic without a selectable
  ui.click({5, 5});
  EXPECT_EQ(ui.events().currentSelectedGameObject(), c) << "C is drawn last, on top";
  ui.click({505, 505});
  EXPECT_EQ(ui.events().currentSelectedGameObject(), nullptr);
  // Selects again so that the click on empty screen has something to clear. The click before it
  // hit a graphic, which is the other case.
  ui.events().setSelectedGameObject(a);
  ui.click({900, 900});
  EXPECT_EQ(ui.events().currentSelectedGameObject(), nullptr);
}

TEST_F(Selection, DestroyedAndInactiveSelectionsReceiveNothing) {
  ui.events().setSelectedGameObject(a);
  a->setActive(false);
  // Drops whatever selecting and deactivating recorded, so the journal shows only what the key
  // press causes.
  journal.clear();
  ui.tap(KeyCode::Return);
  EXPECT_EQ(journal, Journal{});
  // Active again before it is destroyed, so the second half tests destruction and not inactivity.
  a->setActive(true);
  ui.f.scene().destroy(*a);
  ui.frame();
  EXPECT_EQ(ui.events().currentSelectedGameObject(), nullptr);
  ui.tap(KeyCode::Return);
  // The journal was not cleared in between, so reactivating and destroying A must have recorded
  // nothing either.
  EXPECT_EQ(journal, Journal{});
}

// At 60 frames a second, the 30 frames up to the first check are half a second and the next 12 are
// 0.2 seconds. That gives one move at the press and two repeats.
TEST_F(Selection, KeysMoveSubmitAndCancelTheSelectedObjectWithKeyRepeat) {
  ui.events().setSelectedGameObject(a);
  // Disabling only the Selectable leaves the object active, so its recorder still receives events.
  a->getComponent<Selectable>()->setEnabled(false);  // no navigation: the selection stays on A
  journal.clear();
  ui.input().pressKey(KeyCode::DownArrow);
  ui.frames(30);  // the move at the press, then nothing for half a second
  EXPECT_EQ(journal, (Journal{"A.move3"}));
  ui.frames(12);  // after the delay, one every tenth of a second
  ui.input().releaseKey(KeyCode::DownArrow);
  // Half a second with the key up, in which a repeat that failed to stop would add more moves.
  ui.frames(30);
  ui.tap(KeyCode::Return);
  ui.tap(KeyCode::Escape);
  EXPECT_EQ(journal, (Journal{"A.move3", "A.move3", "A.move3", "A.submit", "A.cancel"}));
}

}  // namespace
