// Navigation between controls: automatic by geometry, explicit, and by arrow keys.
#include <gtest/gtest.h>

#include "platform/ui/Selectable.h"
#include "tests/support/UiFixture.h"

using namespace ui_test;

namespace {

// A 3 × 2 grid of controls 100 apart:   D E F   (y = 300)
//                                        A B C   (y = 100)
class KeyNavigation : public ::testing::Test {
 protected:
  // Fills the grid from the bottom row up, left to right: index 0 is A at (100, 100), index 3 is D
  // at (100, 300) and index 5 is F at (500, 300).
  void SetUp() override {
    ui.load([&](Scene&) {
      const char* names = "ABCDEF";
      for (int i = 0; i < 6; ++i) {
        Image& image =
            ui.image(std::string(1, names[i]), nullptr, {100.0f + 200 * (i % 3), 100.0f + 200 * (i / 3), 80, 80});
        grid[i] = &image.object().addComponent<Selectable>();
      }
    });
  }
  // Gives "-" for null, so that finding no control can be compared like a name.
  std::string name(Selectable* s) { return s ? s->object().name() : "-"; }
  UiFixture ui;
  Selectable* grid[6] = {};
};

TEST_F(KeyNavigation, AutomaticNavigationPicksTheNearestControlInTheDirection) {
  Selectable* b = grid[1];
  EXPECT_EQ(name(b->findSelectableOnLeft()), "A");
  EXPECT_EQ(name(b->findSelectableOnRight()), "C");
  EXPECT_EQ(name(b->findSelectableOnUp()), "E");
  EXPECT_EQ(name(b->findSelectableOnDown()), "-");
  EXPECT_EQ(name(grid[3]->findSelectableOnRight()), "E");
  // With E out, D and F are equally far from B, and D, the earlier in the grid, is expected.
  // Taking D out as well leaves F.
  grid[4]->setInteractable(false);
  EXPECT_EQ(name(b->findSelectableOnUp()), "D") << "a control that cannot be used is passed over";
  ui::Navigation none;
  none.mode = ui::Navigation::Mode::None;
  grid[3]->setNavigation(none);
  EXPECT_EQ(name(b->findSelectableOnUp()), "F") << "so is one that takes no navigation";
}

TEST_F(KeyNavigation, ExplicitNavigationFollowsTheNamedControlsOnly) {
  ui::Navigation explicitly;
  explicitly.mode = ui::Navigation::Mode::Explicit;
  // F is not the nearest control above A, so finding it shows that the link decides and not the
  // geometry. The right link stays unset and gives nothing, although B is there.
  explicitly.selectOnUp = grid[5];
  grid[0]->setNavigation(explicitly);
  EXPECT_EQ(name(grid[0]->findSelectableOnUp()), "F");
  EXPECT_EQ(name(grid[0]->findSelectableOnRight()), "-");
}

TEST_F(KeyNavigation, ArrowKeysMoveTheSelectionAlongTheNavigation) {
  // Arrow keys start from the selected control, so one has to be selected first. Right leads from
  // A to B, and up from B to E.
  ui.events().setSelectedGameObject(&grid[0]->object());
  ui.tap(KeyCode::RightArrow);
  ui.tap(KeyCode::UpArrow);
  EXPECT_EQ(ui.events().currentSelectedGameObject(), &grid[4]->object());
  ui.tap(KeyCode::UpArrow);
  EXPECT_EQ(ui.events().currentSelectedGameObject(), &grid[4]->object()) << "nothing above: the selection stays";
}

}  // namespace
