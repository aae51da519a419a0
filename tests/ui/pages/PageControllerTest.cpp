/*
 * Drives a pager built in code and compares the journal written by its pages and companions with
 * the exact sequence of calls expected. Each test loads a scene, most then drop the start-up notes
 * with take(), act on the pager and take the journal again, so one comparison covers both who was
 * told and in which order. The x positions show where pages stand: -1000, 0 and 1000 are the left,
 * active and right reference objects.
 */
#include "ui/pages/PageController.h"

#include <gtest/gtest.h>

#include "tests/ui/pages/RecordingPager.h"

namespace pages_test {
namespace {

using Pager = RecordingPagerTest;

TEST_F(Pager, OnlyChildrenWithAPageArePages) {
  // Plain sits between the two pages but gets no page component, so Page1 has index 1 and not 2.
  load({.children = {"Page0", "Plain", "Page1"}});
  EXPECT_EQ(pager->PageAmount(), 2);
  EXPECT_EQ(pager->CurrentPageIndex(), 0);
  EXPECT_EQ(x("Plain"), 0) << "not placed";
  take();
  pager->changeToPage(1);
  // Companions hear of the new index first; then the old page leaves and goes inactive before the
  // new one becomes active and enters.
  EXPECT_EQ(take(), (Journal{"A.status 1", "B.status 1", "Page0.leaveDownOrLeft", "Page0.onBecameInactive",
                             "Page1.onBecameActive", "Page1.enterUpOrRight"}));
  EXPECT_EQ(pager->CurrentPageIndex(), 1);
  EXPECT_EQ(pager->CurrentPage(), f.scene().find("Pager/Page1")->getComponent<DeziDUzadu::IPage>());
}

TEST_F(Pager, BuildingPlacesThePagesAroundTheOpenedOneAndThenInformsEachCompanion) {
  load();
  take();
  pager->buildPageList(1);
  // Pages below the opened index wait on the left and pages above it on the right, so opening 1
  // gives -1000, 0, 1000.
  EXPECT_EQ((std::vector<float>{x("Page0"), x("Page1"), x("Page2")}), (std::vector<float>{-1000, 0, 1000}));
  EXPECT_EQ(take(), (Journal{"Page1.onBecameActive", "A.initialize", "A.status 1", "B.initialize", "B.status 1"}));
  EXPECT_EQ(pager->CurrentPageIndex(), 1);
}

TEST_F(Pager, BuildingWithNoPageToOpenPlacesThemAllAndKeepsTheCurrentPage) {
  load();
  take();
  // Index 3 is one past the last page; all three indices are below it, so each page goes left.
  // With -1 all are above it and go right.
  pager->buildPageList(3);
  EXPECT_EQ((std::vector<float>{x("Page0"), x("Page1"), x("Page2")}), (std::vector<float>{-1000, -1000, -1000}));
  EXPECT_EQ(take(), (Journal{"A.initialize", "B.initialize"}));
  EXPECT_EQ(pager->CurrentPageIndex(), 0) << "what it held before";

  pager->buildPageList(-1);
  EXPECT_EQ((std::vector<float>{x("Page0"), x("Page1"), x("Page2")}), (std::vector<float>{1000, 1000, 1000}));
  EXPECT_EQ(take(), (Journal{"A.initialize", "B.initialize"}));
  EXPECT_TRUE(f.log().contains("PageController 'Pager': cannot open page -1; no page is opened"));
}

TEST_F(Pager, AChangeTellsOnlyTheOldAndTheNewPageInTheDirectionOfTheChange) {
  load();
  take();
  pager->changeToPage(2);
  EXPECT_EQ(take(), (Journal{"A.status 2", "B.status 2", "Page0.leaveDownOrLeft", "Page0.onBecameInactive",
                             "Page2.onBecameActive", "Page2.enterUpOrRight"}));
  // Going down mirrors the calls: the old page leaves towards up or right, the new one enters from
  // down or left. Page1, lying between 2 and 0, hears nothing either way.
  pager->changeToPage(0);
  EXPECT_EQ(take(), (Journal{"A.status 0", "B.status 0", "Page2.leaveUpOrRight", "Page2.onBecameInactive",
                             "Page0.onBecameActive", "Page0.enterDownOrLeft"}));
}

TEST_F(Pager, AnIndexOutsideTheListSendsTheCurrentPageBackEvenWhileBlocked) {
  load();
  take();
  for (bool blocked : {false, true}) {
    // Both flags change together because one alone does not block; the second pass shows that the
    // return to the middle is exempt from blocking.
    pager->BlockOnTransition = pager->Blocked = blocked;
    for (int index : {-1, 3}) {
      pager->changeToPage(index);
      EXPECT_EQ(take(), Journal{"Page0.returnToMiddle"}) << index << (blocked ? " blocked" : "");
    }
  }
}

TEST_F(Pager, TheCurrentIndexInformsTheCompanionsAndMovesNoPage) {
  load();
  take();
  pager->changeToPage(0);
  EXPECT_EQ(take(), (Journal{"A.status 0", "B.status 0"}));
}

TEST_F(Pager, BlockingRefusesChangesOnlyWhenBothFlagsAreSet) {
  load();
  take();
  pager->Blocked = true;
  pager->BlockOnTransition = true;
  pager->changeToPage(1);
  EXPECT_TRUE(pager->changeUp()) << "there is a next page, even though the change is refused";
  EXPECT_EQ(take(), Journal{});
  EXPECT_EQ(pager->CurrentPageIndex(), 0);

  // Blocked is still true here, so this shows that one flag alone lets the change through.
  pager->BlockOnTransition = false;
  EXPECT_TRUE(pager->changeUp());
  EXPECT_EQ(pager->CurrentPageIndex(), 1);
}

TEST_F(Pager, ChangesUpAndDownStopAtTheEnds) {
  load();
  take();
  EXPECT_FALSE(pager->changeDown());
  EXPECT_EQ(take(), Journal{});
  EXPECT_TRUE(pager->changeUp());
  EXPECT_TRUE(pager->changeUp());
  EXPECT_EQ(pager->CurrentPageIndex(), 2);
  take();
  EXPECT_FALSE(pager->changeUp());
  EXPECT_EQ(take(), Journal{});
  EXPECT_TRUE(pager->changeDown());
  EXPECT_EQ(pager->CurrentPageIndex(), 1);
}

TEST_F(Pager, WithNoCurrentPageNoChangeHappens) {
  // The list has indices 0 to 2, so a start page of 3 opens nothing and, with no earlier page to
  // keep, the index stays -1.
  load({.openOnStart = 3});
  ASSERT_EQ(pager->CurrentPageIndex(), -1);
  take();
  // Index 1 is valid, yet without a current page neither pages nor companions are told.
  pager->changeToPage(1);
  EXPECT_FALSE(pager->changeUp());
  EXPECT_FALSE(pager->changeDown());
  EXPECT_EQ(take(), Journal{});
  EXPECT_EQ(pager->CurrentPageIndex(), -1);
}

TEST_F(Pager, WritingTheStartPageRebuildsAtOnce) {
  load();
  take();
  // No frame runs between the write and the checks, so the rebuild has to happen inside the
  // setter.
  pager->setPageOpenOnStart(2);
  EXPECT_EQ(pager->PageOpenOnStart(), 2);
  EXPECT_EQ(pager->CurrentPageIndex(), 2);
  EXPECT_EQ(take(), (Journal{"Page2.onBecameActive", "A.initialize", "A.status 2", "B.initialize", "B.status 2"}));
}

TEST_F(Pager, AMissingReferencePositionIsLoggedAndMovesNothing) {
  load();
  pager->activePositon.reset();
  pager->buildPageList(1);
  // Only the final move to the active position needs the missing reference; the index still
  // becomes 1.
  EXPECT_EQ(x("Page1"), 1000) << "placed as a waiting page, then not moved";
  EXPECT_EQ(pager->CurrentPageIndex(), 1);
  EXPECT_TRUE(f.log().contains("PageController 'Pager': activePositon is not set"));
}

}  // namespace
}  // namespace pages_test
