// Pagination buttons and the key switcher, driving a recording pager.
#include <gtest/gtest.h>

#include <memory>

#include "platform/anim/AnimationService.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "tests/ui/pages/RecordingPager.h"
#include "ui/pages/Pagination.h"
#include "ui/pages/PageSwitcher.h"

namespace pages_test {
namespace {

using DeziDUzadu::Pagination;
using engine::KeyCode;

class Drivers : public RecordingPagerTest {
 protected:
  // Comes before load, which adds an Animator.
  Drivers() { engine::installAnimation(f.engine()); }

  void load(int openOnStart) {
    f.load([&](engine::Scene& s) {
      pager = &buildRecordingPager(s, journal, {.openOnStart = openOnStart});
      pager->object().addComponent<DeziDUzadu::PageSwitcher>();
      engine::SceneObject& button = s.createObject("Next");
      // Clicked has no transition out, so once the trigger has fired the state stays and can be
      // checked frames later.
      auto controller = engine::readAnimatorController(R"({"parameters": [{"name": "clicked", "type": "trigger"}],
          "states": [{"name": "Idle", "transitions": [{"to": "Clicked", "conditions": [{"parameter": "clicked"}]}]},
                     {"name": "Clicked"}]})",
                                                       "test.json");
      ASSERT_TRUE(controller) << controller.fault().message();
      button.addComponent<engine::Animator>().setController(*controller);
      pagination = &button.addComponent<Pagination>();
      pagination->controller = pager;
      // Has to match the parameter's name in the controller above.
      pagination->clickedTriggerAlias = "clicked";
    });
    f.frame();
  }
  // load never assigns anim, so the component has to find the button's Animator by itself.
  bool clickedPlays() { return pagination->anim->getCurrentAnimatorStateInfo().isName("Clicked"); }
  // All keys go down before the frame runs, so it sees them pressed together. The frame after the
  // release lets a second press of the same key count as a new one.
  void press(std::initializer_list<KeyCode> keys) {
    for (KeyCode k : keys) f.engine().input().pressKey(k);
    f.frame();
    for (KeyCode k : keys) f.engine().input().releaseKey(k);
    f.frame();
  }

  Pagination* pagination = nullptr;
};

TEST_F(Drivers, PaginationFiresItsTriggerOnlyWhenThePagerChanges) {
  load(0);
  pagination->changeDown();
  // Gives a trigger time to change the state, so that one fired by mistake would show in the
  // check.
  f.frames(2);
  EXPECT_FALSE(clickedPlays()) << "no page below the first";
  pagination->changeUp();
  f.frames(2);
  EXPECT_EQ(pager->CurrentPageIndex(), 1);
  EXPECT_TRUE(clickedPlays());
}

TEST_F(Drivers, TheSwitcherChangesWithTheArrowsAndOnlyDownWhenBothGoDownTogether) {
  load(1);
  // Page 1 has a neighbour on either side, so the result tells the cases apart: only up would give
  // 2, both would give 1, and only down gives 0.
  press({KeyCode::LeftArrow, KeyCode::RightArrow});
  EXPECT_EQ(pager->CurrentPageIndex(), 0);
  press({KeyCode::RightArrow});
  press({KeyCode::RightArrow});
  EXPECT_EQ(pager->CurrentPageIndex(), 2);
  press({KeyCode::LeftArrow});
  EXPECT_EQ(pager->CurrentPageIndex(), 1);
  press({KeyCode::A});
  EXPECT_EQ(pager->CurrentPageIndex(), 1);
}

}  // namespace
}  // namespace pages_test
