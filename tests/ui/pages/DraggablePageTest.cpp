/*
 * Checks pages that the user drags sideways or upwards to change page, once for plain pages and
 * once for eased ones. The parameter chooses the page type written into the scene text; swipe()
 * then drags the middle page, and on release the page decides between returning and asking the
 * pager for a neighbour. Pages are compared with the pager's "Left", "Active" and "Right" places,
 * after settle() has given eased movements time to end.
 */
#include "ui/pages/DraggablePage.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/ui/CanvasGroup.h"
#include "tests/ui/pages/PagerScene.h"
#include "ui/pages/EasedDraggablePage.h"
#include "ui/pages/PageController.h"

namespace pages_test {
namespace {

using DeziDUzadu::PageController;
using engine::ui::CanvasGroup;

struct PageKind {
  const char* type;
  bool eased;
};
// GoogleTest finds this by argument lookup, so it has to stay in the namespace of PageKind;
// failures then print the type name.
void PrintTo(const PageKind& kind, std::ostream* out) { *out << kind.type; }

constexpr Vec2 kMiddle{540, 960};  // the centre of the current page

class Dragging : public UiSceneTest, public ::testing::WithParamInterface<PageKind> {
 protected:
  // The scene is taken by value, so a test's settings are kept while the page type and groups are
  // overwritten to match the parameter.
  void loadPager(PagerScene scene = {}) {
    scene.pageType = GetParam().type;
    scene.pageGroups = GetParam().eased;
    load(scene.text());
    pager = &component<PageController>("Canvas/Pager");
  }
  static std::string page(int i) { return "Canvas/Pager/Page" + std::to_string(i); }
  // Long enough for any eased movement to end.
  void settle() { seconds(1); }
  bool at(const std::string& path, const char* place) {
    return (position(path) - position(std::string("Canvas/Pager/") + place)).length() < 1e-2f;
  }
  // With page 1 open, page 0 stands at Left, 1 at Active and 2 at Right.
  void expectPagesAround(int current) {
    EXPECT_EQ(pager->CurrentPageIndex(), current);
    for (int i = 0; i < 3; ++i) {
      const char* place = i < current ? "Left" : i == current ? "Active" : "Right";
      EXPECT_TRUE(at(page(i), place)) << "page " << i << " should stand at " << place;
    }
  }

  PageController* pager = nullptr;
};

struct SwipeCase {
  const char* what;
  int startPage;
  Vec2 offset;
  int pageAfter;
};

TEST_P(Dragging, ASwipeChangesPageOnlyWhenTheReleasedPageSticksOutAndThereIsAPageThatWay) {
  const SwipeCase cases[] = {
      {"released inside: back to where the drag began", 0, {50, 0}, 0},
      {"out to the right: the next page", 0, {200, 0}, 1},
      {"out to the left: the previous page", 1, {-200, 0}, 0},
      {"out to the left of the first page: back to the middle", 0, {-200, 0}, 0},
      {"out to the right of the last page: back to the middle", 2, {200, 0}, 2},
  };
  for (const SwipeCase& c : cases) {
    SCOPED_TRACE(c.what);
    loadPager({.openOnStart = c.startPage});
    swipe(kMiddle, c.offset);
    settle();
    expectPagesAround(c.pageAfter);
  }
}

TEST_P(Dragging, PlainPagesJumpAtTheReleaseAndEasedOnesMoveNotInteractableUntilBack) {
  loadPager();
  swipe(kMiddle, {50, 0});
  EXPECT_EQ(at(page(0), "Active"), !GetParam().eased);
  EXPECT_EQ(component<CanvasGroup>(page(0)).interactable(), !GetParam().eased);
  settle();
  EXPECT_TRUE(at(page(0), "Active"));
  EXPECT_TRUE(component<CanvasGroup>(page(0)).interactable());

  swipe(kMiddle, {200, 0});
  EXPECT_EQ(at(page(0), "Left"), !GetParam().eased);
  EXPECT_EQ(at(page(1), "Active"), !GetParam().eased);
  seconds(0.5f);
  EXPECT_EQ(at(page(1), "Active"), !GetParam().eased) << "an eased page takes 0.7 seconds";
  // 0.5 + 0.25 = 0.75 seconds, just past the 0.7 the movement takes.
  seconds(0.25f);
  expectPagesAround(1);
}

TEST_P(Dragging, AReleaseWithNoMovementAlongTheAxisButACornerOutsideAsksForThePreviousPage) {
  loadPager({.openOnStart = 1, .pagerSize = {500, 1200}});  // the pages always stick out sideways
  // Only a movement in the positive direction asks for the next page. Zero falls on the other
  // side, so page 1 gives way to page 0.
  swipe(kMiddle, {0, 0});
  settle();
  expectPagesAround(0);
}

TEST_P(Dragging, AVerticalPageDecidesByY) {
  loadPager({.pageFields = R"(, "vertical": true)", .vertical = true});
  // The sideways 60 plays no part: upwards leads to the next page, downwards to the previous one.
  swipe(kMiddle, {60, 200});
  settle();
  expectPagesAround(1);
  swipe(kMiddle, {0, -200});
  settle();
  expectPagesAround(0);
}

TEST_P(Dragging, PagesWithoutAControllerAreLoggedAndStayWhereThePagerPutThem) {
  loadPager({.controller = ""});
  swipe(kMiddle, {200, 0});
  EXPECT_TRUE(ui.f.log().contains("checkOutsideBounds: the rectangle or its container is missing"));
  pager->changeToPage(1);
  EXPECT_EQ(pager->CurrentPageIndex(), 1);
  EXPECT_TRUE(ui.f.log().contains(std::string(GetParam().type) + " 'Page1': its controller is not set"));
  settle();
  // The pager has already counted page 1 as current, but the page could not look up its place and
  // still stands at Right.
  EXPECT_TRUE(at(page(1), "Right"));
}

// The last argument names each run after its page type; GoogleTest needs such names to be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(Pages, Dragging,
                         ::testing::Values(PageKind{"DraggablePage", false}, PageKind{"EasedDraggablePage", true}),
                         [](const auto& info) { return std::string(info.param.type); });

}  // namespace
}  // namespace pages_test
