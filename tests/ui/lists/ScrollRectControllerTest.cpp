/*
 * Checks moving a scroll view by program: straight jumps, centring on an object, and centring
 * after a click or a list selection. The fixture builds a view 400 high over a content 1000 high,
 * so the content can travel 600 units, and position 1 is the top and 0 the bottom. Tests start a
 * movement on the controller, run frames if it is eased, and read the position back from the
 * ScrollRect. They also compare the two scroll flags, which the controller switches off during a
 * blocking jump and restores at its end.
 */
#include <gtest/gtest.h>

#include "platform/ui/ScrollRect.h"
#include "tests/ui/lists/ListsFixture.h"
#include "ui/lists/CenterOnClick.h"
#include "ui/lists/ListElement.h"
#include "ui/lists/ScrollListController.h"
#include "ui/lists/ScrollRectController.h"

using namespace lists_test;
using namespace DeziDUzadu;

namespace {

// Frames of 1/60 s: a tween writes its last value one frame and completes the next one; one more
// covers the rounding of the summed frame times.
constexpr int kOneSecond = 62;
// The view reaches from 100 to 500.
constexpr float kViewCentreY = 300;

// A 400 × 400 scroll view at (100, 100) over a content 1000 high (and `width` wide) hanging from
// the view's top, at the top (vertical position 1) and on the left. The user may scroll vertically.
class Scrolling : public ::testing::Test {
 protected:
  void load(float width = 400, const std::string& fields = "{}") {
    ui.load([&](Scene&) {
      SceneObject& holder = ui.image("Scroll", nullptr, {100, 100, 400, 400}).object();
      SceneObject& viewport = ui.box("Viewport", &holder, {0, 0, 400, 400});
      content = &ui.image("Content", &viewport, {0, 0, width, 1000}).object();
      RectTransform& r = *content->rectTransform();
      // Anchors and pivot both sit at the top left, so the anchored position (0, 0) hangs the
      // content from the view's top left corner.
      r.setAnchors({0, 1}, {0, 1});
      r.setPivot({0, 1});
      r.setAnchoredPosition({0, 0});
      scroll = &holder.addComponent<ScrollRect>();
      scroll->setContent(&r);
      scroll->setViewport(viewport.rectTransform());
      scroll->setHorizontal(false);
      // With inertia the content would coast on after a drag, and the test that compares positions
      // after the release could not expect them to stay equal.
      scroll->setInertia(false);
      controller = &holder.addComponent<ScrollRectController>();
      setSceneFields(*controller, fields);
    });
  }
  // A 100 × 50 picture in the content whose centre (its pivot) lies `below` under the view's
  // centre and `right` of it, while the content is at the top.
  SceneObject& item(const std::string& name, float below, float right = 0) {
    // Heights count from the bottom of the content. The view's centre starts 200 under its top, at
    // 800, so `below` = 300 puts the item's centre at 500 and its lower edge at 475.
    SceneObject& o = ui.image(name, content, {250 + right - 50, 1000 - 200 - below - 25, 100, 50}).object();
    o.rectTransform()->setPivot({0.5f, 0.5f});
    // Moving the pivot to the middle while the anchored position stays the same would shift the
    // picture, so half its size is added to keep it in place.
    o.rectTransform()->setAnchoredPosition(o.rectTransform()->anchoredPosition() + Vec2{50, 25});
    return o;
  }
  std::pair<bool, bool> flags() const { return {scroll->horizontal(), scroll->vertical()}; }

  UiFixture ui;
  SceneObject* content = nullptr;
  ScrollRect* scroll = nullptr;
  ScrollRectController* controller = nullptr;
};

TEST_F(Scrolling, AnImmediateOneAxisJumpTakesTheAxisTheUserMayScroll) {
  struct Case {
    bool horizontal, vertical;
    Vec2 after;
  };
  // Vertical wins when both axes are free, and with neither free the content stays at (0, 1). The
  // content is 1000 wide here so that the horizontal axis has room to move too.
  const Case cases[] = {
      {false, true, {0, 0.25f}}, {true, false, {0.25f, 1}}, {true, true, {0, 0.25f}}, {false, false, {0, 1}}};
  for (const Case& c : cases) {
    load(1000, R"({"eased": false})");
    scroll->setHorizontal(c.horizontal);
    scroll->setVertical(c.vertical);
    controller->jumpTo(0.25f);
    EXPECT_EQ(scroll->normalizedPosition(), c.after) << c.horizontal << c.vertical;
    EXPECT_EQ(flags(), (std::pair{c.horizontal, c.vertical}));
  }
}

TEST_F(Scrolling, AnEasedJumpTakesItsLengthAndBlocksTheUserUntilItArrives) {
  load();
  controller->jumpTo(0.0f);
  ui.frames(30);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 0.02f);
  EXPECT_EQ(flags(), (std::pair{false, false}));
  controller->jumpTo(1.0f);  // no axis may be scrolled now, so this does nothing
  // Completes the 62 frames of the first jump, which still ends at 0 because the second request
  // was dropped.
  ui.frames(kOneSecond - 30);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-5f);
  EXPECT_EQ(flags(), (std::pair{false, true}));
}

TEST_F(Scrolling, AJumpStartedDuringAnotherReplacesItAndTheLastOneGivesTheFlagsBack) {
  load(1000);
  controller->jumpTo(Vec2{1, 0});
  ui.frames(30);
  // A jump with a position for both axes starts even while both flags are off, unlike the one-axis
  // form.
  controller->jumpTo(Vec2{0.5f, 0.5f});
  // 30 + 40 = 70 frames is past the 62 that the first jump needed, yet the flags are still off, so
  // its ending was cancelled with it.
  ui.frames(40);
  EXPECT_EQ(flags(), (std::pair{false, false})) << "the first jump would have ended by now";
  ui.frames(kOneSecond - 40);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5f, 1e-5f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-5f);
  // These are the flags from before the first jump, not the blocked pair that the second one found
  // when it started.
  EXPECT_EQ(flags(), (std::pair{false, true}));
}

TEST_F(Scrolling, WithoutBlockingADragThatBeginsStopsTheJumpWhereItIs) {
  load(400, R"({"blockUserInputDuringScroll": false})");
  controller->jumpTo(0.0f);
  ui.frames(30);
  EXPECT_EQ(flags(), (std::pair{false, true}));
  ui.press({300, 300});
  // The drag covers 30 of the 600 units, at most 0.05 of the range, so the position stays well
  // above 0.3 if the jump stops near the middle.
  ui.moveTo({300, 330});
  ui.release({300, 330});
  const float left = scroll->verticalNormalizedPosition();
  EXPECT_GT(left, 0.3f);
  ui.frames(kOneSecond);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), left) << "the jump was stopped";

  controller->jumpTo(0.0f);
  ui.frames(kOneSecond);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-5f);
}

TEST_F(Scrolling, CentringBringsThePivotToTheViewsCentreWithinTheEnds) {
  struct Case {
    float below;
    ScrollRect::MovementType movement;
    float position;
    bool centred;
  };
  using M = ScrollRect::MovementType;
  // The wanted position is 1 - below / 600. For 300 that is 0.5; for 750 it is -0.25, which
  // Clamped cuts to 0 and Unrestricted keeps. For -100 it would exceed 1 and is cut to 1. Where it
  // is cut, the item does not reach the centre.
  const Case cases[] = {{300, M::Elastic, 0.5f, true},
                        {0, M::Elastic, 1, true},
                        {-100, M::Clamped, 1, false},
                        {750, M::Clamped, 0, false},
                        {750, M::Unrestricted, -0.25f, true}};
  for (const Case& c : cases) {
    load(400, R"({"eased": false})");
    scroll->setMovementType(c.movement);
    // The item also stands off centre sideways, but the content is as wide as the view, so the
    // horizontal position has to stay 0.
    SceneObject& target = item("Target", c.below, -120);
    controller->centerOn(target.rectTransform());
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), c.position) << c.below;
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0) << "no horizontal range";
    EXPECT_EQ(std::fabs(target.rectTransform()->position().y - kViewCentreY) < 0.01f, c.centred) << c.below;
  }
}

TEST_F(Scrolling, TheWorkedExampleEasesHalfWayDown) {
  load();
  SceneObject& target = item("Target", 300);
  controller->centerOn(target.rectTransform());
  ui.frames(kOneSecond);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
  EXPECT_NEAR(target.rectTransform()->position().y, kViewCentreY, 0.01f);
  EXPECT_EQ(flags(), (std::pair{false, true}));
}

TEST_F(Scrolling, ClickingCentresTheClickedObjectInTheNearestViewAbove) {
  load(400, R"({"eased": false})");
  SceneObject& target = item("Target", 150);
  target.addComponent<CenterOnClick>();
  SceneObject& loose = ui.image("Loose", nullptr, {700, 700, 50, 50}).object();
  loose.addComponent<CenterOnClick>();
  // The item's centre lies 150 under the view's centre, at a height of 150 on the screen.
  ui.click({300, kViewCentreY - 150});
  EXPECT_NEAR(target.rectTransform()->position().y, kViewCentreY, 0.01f);
  ui.click({725, 725});  // no controller above: nothing happens
  EXPECT_NEAR(target.rectTransform()->position().y, kViewCentreY, 0.01f);
}

TEST_F(Scrolling, AScrollListCentresOnlyElementsThatAreNotFullyVisible) {
  struct Case {
    bool onlyWhenOutOfBounds;
    float below;  // of the selected element's centre
    float position;
  };
  // The view shows 200 above and below its centre; an element is 50 high.
  const Case cases[] = {{true, -150, 1}, {true, 100, 1}, {true, 200, 1 - 200.0f / 600}, {false, 100, 1 - 100.0f / 600}};
  for (const Case& c : cases) {
    load(400, R"({"eased": false})");
    auto& list = content->addComponent<ScrollListController>();
    setSceneFields(list, c.onlyWhenOutOfBounds
                        ? R"({"scrollController": "/Canvas/Scroll"})"
                        : R"({"scrollController": "/Canvas/Scroll", "onlyScrollWhenOutOfBounds": false})");
    SceneObject& element = item("Element", c.below);
    element.addComponent<ListElement>();
    ui.events().setSelectedGameObject(&element);
    EXPECT_EQ(list.CurrentlySelected(), element.getComponent<ListElement>());
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), c.position) << c.below;
  }
}

TEST(BoundsCheck, ARectangleIsOutsideWhenAnyCornerLeavesTheContainerOnTheScreen) {
  UiFixture ui;
  struct Probe : MBoundsCheck {};
  const Probe probe;
  RectTransform *container = nullptr, *inside = nullptr, *corner = nullptr;
  ui.load([&](Scene&) {
    container = ui.box("Container", nullptr, {100, 100, 400, 400}).rectTransform();
    inside = ui.box("Inside", nullptr, {120, 120, 360, 360}).rectTransform();
    // The container ends at 500 on both axes. This box reaches 510 sideways but only 490 upwards,
    // so just its right corners are outside.
    corner = ui.box("Corner", nullptr, {450, 450, 60, 40}).rectTransform();
  });
  // The camera stays in the scene once created, so the turn without one has to come first. Both
  // turns must give the same answers.
  for (bool withCamera : {false, true}) {
    if (withCamera) {
      SceneObject& eye = ui.f.scene().createObject("Camera");
      eye.setTag("MainCamera");
      eye.transform().setPosition({540, 960, -1500});
      eye.addComponent<Camera>();
    }
    EXPECT_FALSE(MBoundsCheckImpl::checkOutsideBounds(probe, inside, container, nullptr)) << withCamera;
    EXPECT_TRUE(MBoundsCheckImpl::checkOutsideBounds(probe, corner, container, nullptr)) << withCamera;
  }
  // A missing rectangle counts as not outside, and the log line is what tells this from a real
  // answer.
  EXPECT_FALSE(MBoundsCheckImpl::checkOutsideBounds(probe, nullptr, container, nullptr));
  EXPECT_TRUE(ui.f.log().contains("checkOutsideBounds: the rectangle or its container is missing"));
}

}  // namespace
