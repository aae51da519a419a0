/*
 * Checks pages that slide to their places over time when the pager changes page. Tests call
 * changeToPage(), let part of the slide pass and compare page positions with the pager's named
 * places. A pager set to block refuses further changes until the slide is over.
 */
#include "ui/pages/EasedPage.h"

#include <gtest/gtest.h>

#include "tests/ui/pages/PagerScene.h"
#include "ui/pages/PageController.h"

namespace pages_test {
namespace {

using DeziDUzadu::PageController;

class EasedPages : public UiSceneTest {
 protected:
  void loadPager(bool blockOnTransition) {
    load(PagerScene{.pageType = "EasedPage", .blockOnTransition = blockOnTransition}.text());
    pager = &component<PageController>("Canvas/Pager");
  }
  Vec3 page(int i) { return position("Canvas/Pager/Page" + std::to_string(i)); }
  Vec3 place(const char* name) { return position(std::string("Canvas/Pager/") + name); }

  PageController* pager = nullptr;
};

TEST_F(EasedPages, ABlockingPagerRefusesChangesWhileTheOldPageSlidesOut) {
  loadPager(true);
  pager->changeToPage(1);
  EXPECT_TRUE(pager->Blocked);
  seconds(0.25f);
  // The old page must be more than 400 from both places, so it is neither still waiting nor
  // already there.
  EXPECT_LT(page(0).x, place("Active").x - 400);
  EXPECT_GT(page(0).x, place("Left").x + 400) << "about half way after half the time";
  pager->changeToPage(2);
  EXPECT_EQ(pager->CurrentPageIndex(), 1);

  // 0.25 + 0.35 = 0.6 seconds in all, enough for the slide to end and the block to lift.
  seconds(0.35f);
  EXPECT_FALSE(pager->Blocked);
  EXPECT_NEAR((page(0) - place("Left")).length(), 0, 1e-2);
  EXPECT_NEAR((page(1) - place("Active")).length(), 0, 1e-2);
  pager->changeToPage(2);
  EXPECT_EQ(pager->CurrentPageIndex(), 2);
  seconds(0.6f);
  EXPECT_NEAR((page(1) - place("Left")).length(), 0, 1e-2);
  EXPECT_NEAR((page(2) - place("Active")).length(), 0, 1e-2);
}

TEST_F(EasedPages, APagerThatDoesNotBlockChangesAgainDuringTheSlide) {
  loadPager(false);
  pager->changeToPage(1);
  // No time passes between the two calls, so the first slide has not ended.
  pager->changeToPage(2);
  EXPECT_EQ(pager->CurrentPageIndex(), 2);
}

TEST_F(EasedPages, AnEasedPageIsNeitherDraggedNorSentBack) {
  loadPager(true);
  swipe({540, 960}, {300, 0});
  EXPECT_NEAR((page(0) - place("Active")).length(), 0, 1e-2);
  object("Canvas/Pager/Page0").transform().setPosition({600, 900, 0});
  // There is no page 5, so the request is refused, and the displaced page keeps exactly the
  // position set by hand.
  pager->changeToPage(5);
  EXPECT_EQ(page(0), (Vec3{600, 900, 0}));
}

}  // namespace
}  // namespace pages_test
