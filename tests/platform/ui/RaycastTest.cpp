// Hit tests and the drawing order: overlaps, masks, groups, canvases, rotated rectangles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicWalk.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Raycaster.h"
#include "platform/ui/RectMask2D.h"
#include "tests/support/UiFixture.h"

using namespace ui_test;

namespace {

// Checks which graphic a point hits and in what order graphics are drawn. hitName gives the name
// of the graphic a ray takes, or "-" for none, and drawOrder lists the names as the walk visits
// them, from back to front. The two belong together: among overlapping graphics that take rays,
// the one drawn last is expected to be hit. Several tests change a property after loading and ask
// again at once, without running a frame in between.
std::string hitName(UiFixture& ui, Vec2 p) {
  Graphic* g = raycast(ui.f.scene(), p);
  return g ? g->object().name() : "-";
}

std::vector<std::string> drawOrder(UiFixture& ui) {
  std::vector<std::string> names;
  forEachGraphicInDrawOrder(ui.f.scene(), [&](const DrawItem& item) { names.push_back(item.graphic.object().name()); });
  return names;
}

TEST(Raycast, TheTopMostGraphicInDrawingOrderTakesTheRay) {
  UiFixture ui;
  ui.load([&](Scene&) {
    ui.image("Back", nullptr, {0, 0, 400, 400});
    ui.image("Front", nullptr, {100, 100, 200, 200});
    // Goes under Back, the canvas's first child, although it is created after Front. The order
    // below shows that an object's children are drawn before its next sibling, whatever the order
    // of creation.
    ui.image("Child", &ui.canvas->child(0)->transform().object(), {300, 300, 50, 50});
  });
  EXPECT_EQ(drawOrder(ui), (std::vector<std::string>{"Back", "Child", "Front"}));
  EXPECT_EQ(hitName(ui, {150, 150}), "Front");
  EXPECT_EQ(hitName(ui, {50, 50}), "Back");
  // Front ends at 300, so only Back and Child are under this point, and the child lies over its
  // parent.
  EXPECT_EQ(hitName(ui, {320, 320}), "Child");
  EXPECT_EQ(hitName(ui, {500, 500}), "-");
}

TEST(Raycast, MasksClipChildrenAndNestedClipsIntersect) {
  UiFixture ui;
  Mask* mask = nullptr;
  ui.load([&](Scene&) {
    Image& outer = ui.image("Outer", nullptr, {0, 0, 200, 200});
    mask = &outer.object().addComponent<Mask>();
    SceneObject& inner = ui.box("Inner", &outer.object(), {100, 0, 200, 100});
    inner.addComponent<RectMask2D>();
    // Positions are relative to the parent: Inner starts at x = 100, so -100 brings Deep back to
    // 0.
    ui.image("Deep", &inner, {-100, 0, 400, 400});
  });
  // Deep covers (0..400, 0..400) but only (100..200, 0..100) survives both clips.
  EXPECT_EQ(hitName(ui, {150, 50}), "Deep");
  // Left of Inner, which starts at x = 100. The next point is above Inner's top at 100, and the
  // one after that is inside Inner but beyond Outer's right edge at 200.
  EXPECT_EQ(hitName(ui, {50, 50}), "Outer") << "clipped by the rect mask";
  EXPECT_EQ(hitName(ui, {150, 150}), "Outer") << "clipped by the rect mask";
  EXPECT_EQ(hitName(ui, {250, 50}), "-") << "clipped by the mask";

  std::vector<std::optional<Rect>> clips;
  forEachGraphicInDrawOrder(ui.f.scene(), [&](const DrawItem& item) { clips.push_back(item.clip); });
  // Only Outer and Deep are visited, since Inner is a plain box without a graphic. Outer has no
  // clip because a mask clips its children and not its own graphic.
  ASSERT_EQ(clips.size(), 2u);
  EXPECT_FALSE(clips[0]);
  // Outer covers x from 0 to 200 and Inner from 100 to 300, which leaves 100 to 200; Inner's
  // height of 100 is the smaller one.
  EXPECT_EQ(clips[1], (Rect{100, 0, 100, 100}));

  mask->setShowMaskGraphic(false);
  EXPECT_EQ(drawOrder(ui), (std::vector<std::string>{"Deep"})) << "a hidden mask graphic is not drawn";
  EXPECT_EQ(hitName(ui, {50, 50}), "Outer") << "but still takes rays";
}

TEST(Raycast, GroupsThatLetRaysThroughAndGraphicsThatAreNoTargetAreSkipped) {
  UiFixture ui;
  CanvasGroup* group = nullptr;
  Image* top = nullptr;
  ui.load([&](Scene&) {
    ui.image("Bottom", nullptr, {0, 0, 100, 100});
    SceneObject& panel = ui.box("Panel", nullptr, {0, 0, 100, 100});
    group = &panel.addComponent<CanvasGroup>();
    top = &ui.image("Top", &panel, {0, 0, 100, 100});
  });
  EXPECT_EQ(hitName(ui, {50, 50}), "Top");
  // Each setting is put back before the next is changed, so that every miss on Top has a single
  // cause. Panel has no graphic of its own and never takes the ray itself.
  group->setBlocksRaycasts(false);
  EXPECT_EQ(hitName(ui, {50, 50}), "Bottom");
  group->setBlocksRaycasts(true);
  top->setRaycastTarget(false);
  EXPECT_EQ(hitName(ui, {50, 50}), "Bottom");
  top->setRaycastTarget(true);
  top->setEnabled(false);
  EXPECT_EQ(hitName(ui, {50, 50}), "Bottom");
  top->setEnabled(true);
  top->object().setActive(false);
  EXPECT_EQ(hitName(ui, {50, 50}), "Bottom");
}

TEST(Raycast, CanvasesDrawBySortingOrderAndNestedCanvasesCanOverride) {
  UiFixture ui;
  Canvas* nested = nullptr;
  ui.load([&](Scene& s) {
    SceneObject& high = s.createObject("High");
    high.makeRect();
    // A second root canvas. Its order of 5 puts it above the fixture's canvas, which holds the
    // other images.
    high.addComponent<Canvas>().setSortingOrder(5);
    ui.image("OnHigh", &high, {0, 0, 100, 100});
    SceneObject& holder = ui.box("Holder", nullptr, {0, 0, 100, 100});
    nested = &holder.addComponent<Canvas>();
    ui.image("OnNested", &holder, {0, 0, 100, 100});
    ui.image("OnFirst", nullptr, {0, 0, 100, 100});
  });
  // Without an override the nested canvas is drawn at its place in the hierarchy, so OnNested
  // comes before its later sibling OnFirst.
  EXPECT_EQ(drawOrder(ui), (std::vector<std::string>{"OnNested", "OnFirst", "OnHigh"}));
  EXPECT_EQ(hitName(ui, {50, 50}), "OnHigh");
  // The override takes the nested canvas out of its parent's order. Its 9 is then compared with
  // the 5 of High and comes out on top.
  nested->setOverrideSorting(true);
  nested->setSortingOrder(9);
  EXPECT_EQ(drawOrder(ui), (std::vector<std::string>{"OnFirst", "OnHigh", "OnNested"}));
  EXPECT_EQ(hitName(ui, {50, 50}), "OnNested");
}

TEST(Raycast, RotatedAndScaledRectanglesAreHitInTheirOwnShape) {
  UiFixture ui;
  Image* diamond = nullptr;
  ui.load([&](Scene&) {
    diamond = &ui.image("Diamond", nullptr, {0, 0, 100, 100});
    RectTransform& r = *diamond->rectTransform();
    // With the pivot in the middle, the position below is the centre of the square, and turning
    // and scaling leave that centre in place.
    r.setPivot({0.5f, 0.5f});
    r.setAnchoredPosition({500, 500});
    r.setLocalEulerAngles({0, 0, 45});
    r.setLocalScale({2, 2, 1});
  });
  // A square 200 wide turned 45°: its corners reach 141 from the centre along the axes.
  EXPECT_EQ(hitName(ui, {500 + 135, 500}), "Diamond");
  // Along the diagonal an edge is 100 from the centre. This point is about 134 away and misses,
  // though an unturned square of that size would contain it; the next, about 85 away, is inside.
  EXPECT_EQ(hitName(ui, {500 + 95, 500 + 95}), "-");
  EXPECT_EQ(hitName(ui, {500 + 60, 500 + 60}), "Diamond");
}

}  // namespace
