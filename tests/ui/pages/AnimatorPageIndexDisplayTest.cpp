/*
 * Checks the row of markers that shows which page of a pager is open. The fixture loads a scene in
 * which the pager and the display sit on one object and the markers are children of "Canvas/Dots".
 * Page changes pass from the pager to the display, which sets a boolean parameter on each marker's
 * Animator, and a click on a marker goes the other way and opens its page. Tests read the markers
 * and their parameters, and some call the display directly to part it from the pager.
 */
#include "ui/pages/AnimatorPageIndexDisplay.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Hierarchy.h"
#include "platform/core/store/KeyValueStore.h"
#include "tests/ui/pages/PagerScene.h"
#include "ui/pages/PageController.h"

namespace pages_test {
namespace {

using DeziDUzadu::AnimatorPageIndexDisplay;
using DeziDUzadu::PageController;

// Starts with a comma because it continues a list of fields in the scene text.
constexpr const char* kDisplay =
    R"(, "indexContainer": "/Canvas/Dots", "indexTemplate": "$Dot", "animatorBoolAlias": "highlight")";

class IndexDisplay : public UiSceneTest {
 protected:
  void loadPager(PagerScene scene) {
    // Only a scene that brings no display fields gets the usual ones, so a test can pass its own
    // to leave the template out or name a bad one.
    if (!scene.display) scene.display = kDisplay;
    load(scene.text());
    pager = &component<PageController>("Canvas/Pager");
    display = &component<AnimatorPageIndexDisplay>("Canvas/Pager");
  }
  engine::SceneObject& dots() { return object("Canvas/Dots"); }
  std::vector<engine::SceneObject*> markers() { return engine::childrenOf(dots()); }
  // The highlight parameter of each marker, in order.
  std::vector<bool> highlighted() {
    std::vector<bool> out;
    for (engine::SceneObject* marker : markers())
      out.push_back(marker->getComponent<engine::Animator>()->getBool("highlight"));
    return out;
  }
  Vec2 centreOf(const engine::SceneObject& marker) {
    const auto corners = marker.rectTransform()->worldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre.
    return ((corners[0] + corners[2]) * 0.5f).xy();
  }

  PageController* pager = nullptr;
  AnimatorPageIndexDisplay* display = nullptr;
};

TEST_F(IndexDisplay, ThereIsOneMarkerPerPageAndTheCurrentPagesIsHighlighted) {
  loadPager({.openOnStart = 1});
  EXPECT_EQ(markers().size(), 3u);
  EXPECT_EQ(highlighted(), (std::vector<bool>{false, true, false}));
  // The parameter is set at once, but the scale follows through the Animator and needs time to
  // reach 1.2.
  seconds(0.5f);
  EXPECT_FLOAT_EQ(markers()[1]->transform().localScale().x, 1.2f) << "the marker's state machine shows it";
  EXPECT_FLOAT_EQ(markers()[0]->transform().localScale().x, 1);
}

TEST_F(IndexDisplay, ARememberedPageBuildsTwiceAtStartWithoutDoublingTheMarkers) {
  // Has to be stored before loading, since the pager picks the remembered page up as it starts.
  ui.f.engine().store().setInt("OverviewPageControllerKey", 2);
  loadPager({.remember = true});
  EXPECT_EQ(pager->CurrentPageIndex(), 2);
  EXPECT_EQ(markers().size(), 3u);
  EXPECT_EQ(highlighted(), (std::vector<bool>{false, false, true}));
}

TEST_F(IndexDisplay, ClickingAMarkerOpensItsPageAndMovesTheHighlight) {
  loadPager({.openOnStart = 1});
  ui.click(centreOf(*markers()[2]));
  EXPECT_EQ(pager->CurrentPageIndex(), 2);
  EXPECT_EQ(highlighted(), (std::vector<bool>{false, false, true}));
  ui.click(centreOf(*markers()[0]));
  EXPECT_EQ(pager->CurrentPageIndex(), 0);
  EXPECT_EQ(highlighted(), (std::vector<bool>{true, false, false}));
}

TEST_F(IndexDisplay, ARebuildWithFewerPagesRemovesMarkersFromTheEnd) {
  loadPager({});
  const std::vector<engine::SceneObject*> before = markers();
  ui.f.scene().destroy(object("Canvas/Pager/Page2"));
  // Lets the destroyed page go before the pager collects its pages again; the frame after the
  // rebuild does the same for the surplus marker.
  ui.frame();
  pager->buildPageList(0);
  ui.frame();
  EXPECT_EQ(markers(), (std::vector<engine::SceneObject*>{before[0], before[1]}));
  EXPECT_EQ(highlighted(), (std::vector<bool>{true, false}));
}

TEST_F(IndexDisplay, AnotherInitializeWithTheSameCountLeavesMarkersAndHighlight) {
  loadPager({.openOnStart = 1});
  const std::vector<engine::SceneObject*> before = markers();
  // Moves the highlight to 0 while the pager stays on page 1. As the marker count still fits,
  // initialize() changes nothing, so it cannot be used to bring the highlight back in line with
  // the pager.
  display->statusChanged(0);
  display->initialize();
  EXPECT_EQ(markers(), before);
  EXPECT_EQ(highlighted(), (std::vector<bool>{true, false, false})) << "not moved to the current page";
}

TEST_F(IndexDisplay, NoPagesMakeNoMarkersAndNoCurrentPageHighlightsNone) {
  loadPager({.pageCount = 0});
  EXPECT_TRUE(markers().empty());
  // Three pages have the indexes 0 to 2, so 3 opens none of them.
  loadPager({.openOnStart = 3});
  EXPECT_EQ(highlighted(), (std::vector<bool>{false, false, false}));
}

TEST_F(IndexDisplay, AnIndexWithoutAMarkerHighlightsNothing) {
  loadPager({.openOnStart = 1});
  // The old highlight is cleared even though no marker has the new index, and the display still
  // works for a valid index afterwards.
  display->statusChanged(7);
  EXPECT_EQ(highlighted(), (std::vector<bool>{false, false, false}));
  display->statusChanged(-1);
  display->statusChanged(2);
  EXPECT_EQ(highlighted(), (std::vector<bool>{false, false, true}));
}

TEST_F(IndexDisplay, WithoutAUsableTemplateThereAreNoMarkers) {
  loadPager({.display = R"(, "indexContainer": "/Canvas/Dots", "animatorBoolAlias": "highlight")"});
  // A page change still has to work when there is no marker to highlight.
  pager->changeToPage(2);
  EXPECT_TRUE(markers().empty());
  EXPECT_TRUE(ui.f.log().lines().empty()) << "no template is no fault";

  loadPager({.display = R"(, "indexContainer": "/Canvas/Dots", "indexTemplate": "/Canvas/Dots")"});
  EXPECT_TRUE(markers().empty());
  EXPECT_TRUE(ui.f.log().contains("AnimatorPageIndexDisplay 'Pager': the marker template has no Animator"));
}

}  // namespace
}  // namespace pages_test
