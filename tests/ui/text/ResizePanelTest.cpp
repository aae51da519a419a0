#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Image.h"
#include "tests/ui/text/TextFixture.h"
#include "ui/text/ResizePanel.h"

using namespace text_test;
using DeziDUzadu::ResizePanel;

namespace {

class ResizePanelTest : public TextFixture {
 protected:
  // A 200 × 200 panel with its pivot at `pivot`, whose pivot stands at `at` on the screen, and a
  // 20 × 20 grip in its corner on the side that moves.
  void panelWithGrip(Vec2 pivot, Vec2 at) {
    load([&](Scene&) {
      SceneObject& o = box("Panel", {at.x, at.y, 200, 200});
      o.addComponent<Image>();
      panel = o.rectTransform();
      panel->setPivot(pivot);
      SceneObject& grip = box("Grip", {pivot.x > 0.5f ? 0.0f : 180.0f, 0, 20, 20}, &o);
      grip.addComponent<Image>();
      grip.addComponent<ResizePanel>();
    });
    frames(1);
  }
  // Presses at `from`, drags through each of `to` (a frame each) and releases at the last.
  void drag(Vec2 from, std::initializer_list<Vec2> to) {
    f.engine().input().moveMouse(from);
    f.engine().input().pressMouse(0);
    frames(1);
    for (Vec2 p : to) {
      f.engine().input().moveMouse(p);
      frames(1);
    }
    f.engine().input().releaseMouse(0);
    frames(1);
  }

  RectTransform* panel = nullptr;
};

TEST_F(ResizePanelTest, APanelPinnedOnItsLeftGrowsWithADragToTheRightWithinItsBounds) {
  panelWithGrip({0, 0}, {100, 100});
  const Vec2 grip{290, 110};
  const struct {
    Vec2 to;
    Vec2 size;
  } cases[] = {{{340, 110}, {250, 200}}, {{140, 110}, {100, 200}}, {{2000, 1500}, {400, 400}}, {{0, 0}, {100, 100}}};
  for (const auto& c : cases) {
    panel->setSizeDelta({200, 200});
    drag(grip, {c.to});
    EXPECT_EQ(panel->sizeDelta(), c.size) << c.to.x << ", " << c.to.y;
  }
}

TEST_F(ResizePanelTest, APanelPinnedOnItsRightGrowsWithADragToTheLeft) {
  panelWithGrip({1, 0}, {500, 100});  // spans x 300 to 500; the grip sits at its left
  drag({310, 110}, {{260, 110}});
  EXPECT_EQ(panel->sizeDelta(), Vec2(250, 200));
}

TEST_F(ResizePanelTest, EveryDragPositionIsMeasuredFromThePress) {
  panelWithGrip({0, 0}, {100, 100});
  drag({290, 110}, {{340, 160}, {390, 110}, {290, 110}});
  EXPECT_EQ(panel->sizeDelta(), Vec2(200, 200));
}

TEST_F(ResizePanelTest, ThePanelGrowsNoFurtherThanKeepsItsHandleOnTheScreen) {
  // Pinned at its top-left near the screen's right edge, with a 20 × 20 grip centred on its
  // bottom-right corner.
  load([&](Scene&) {
    SceneObject& o = box("Panel", {700, 800, 200, 200});
    panel = o.rectTransform();
    panel->setPivot({0, 1});
    panel->setAnchoredPosition({700, 1000});
    SceneObject& grip = scene->createObject("Grip", &o);
    RectTransform& r = grip.makeRect();
    r.setAnchors({1, 0}, {1, 0});
    r.setSizeDelta({20, 20});
    grip.addComponent<Image>();
    grip.addComponent<ResizePanel>();
  });
  frames(1);
  drag({900, 800}, {{1079, 700}});
  EXPECT_EQ(panel->sizeDelta(), Vec2(370, 300)) << "the grip's right edge on the screen's";
  drag({1070, 700}, {{1000, 500}});
  EXPECT_EQ(panel->sizeDelta(), Vec2(300, 400)) << "back within reach, it resizes as before";
}

TEST_F(ResizePanelTest, WithoutAPanelItSaysSoAndDragsDoNothing) {
  ResizePanel* grip = nullptr;
  load([&](Scene& s) { grip = &s.createObject("Grip").addComponent<ResizePanel>(); });
  PointerEventData data;
  data.position = {200, 200};
  grip->onPointerDown(data);
  grip->onDrag(data);
  EXPECT_EQ(f.log().lines(),
            std::vector<std::string>{"ResizePanel on 'Grip': its parent has no rectangle, so dragging resizes nothing"});
}

}  // namespace
