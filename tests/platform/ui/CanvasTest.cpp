// Canvases over the screen, the scaler, canvas groups, conversions and size watchers.
#include <gtest/gtest.h>

#include "platform/core/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicWalk.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiBehaviour.h"
#include "tests/support/UiFixture.h"

using namespace ui_test;

namespace {


// Checks how canvases and their helpers turn sizes, alpha and points into what the screen shows.
// Each test builds its own UiFixture, fills the scene in the callback given to load, changes
// something and then reads the result, so no state passes from one test to the next. Screen,
// scaler and rectangle changes are followed by a frame before they are read, while group flags and
// point conversions are read straight after the call.
TEST(Canvas, ARootCanvasCoversTheScreenAndFollowsItsSize) {
  UiFixture ui;
  ui.load([](Scene&) {});
  Canvas& canvas = *ui.canvas->getComponent<Canvas>();
  EXPECT_EQ(onScreen(canvas), (Rect{0, 0, 1080, 1920}));
  ui.f.engine().setScreenSize({800, 600});
  ui.frame();
  EXPECT_EQ(onScreen(canvas), (Rect{0, 0, 800, 600}));
}

// One row of the scaler table: a screen, the settings and the scale factor expected. A match of 0
// follows the width alone and 1 the height alone; the mode and the landscape reference have
// defaults, so a row names them only where they matter.
struct ScalerCase {
  Vec2 screen;
  float match;
  float scale;
  ScreenMatchMode mode = ScreenMatchMode::MatchWidthOrHeight;
  // Zero leaves the upright reference in use on wide screens too: 2700 x 1920 under Expand gives
  // min(2.5, 1) = 1.
  Vec2 landscapeReference{0, 0};
};

// Matching blends width and height in log space; Expand fits the 1080 x 1920 reference whole in
// any shape of screen, Shrink covers the screen with it. A landscape reference serves screens
// wider than high only.
TEST(Canvas, TheScalerMatchesWidthOrHeightInLogSpaceOrFitsTheReference) {
  // For 2160 x 1920 the width ratio is 2 and the height ratio 1, so a match of 0.5 gives 2^0.5 *
  // 1^0.5, the root of 2, not the plain mean 1.5. Expand takes the smaller ratio and Shrink the
  // larger. With the landscape reference, 4155 x 1920 gives min(1.92, 1.58), so the height
  // decides. The square 1920 x 1920 is not wider than high and keeps the upright reference, hence
  // 1 and not 0.89.
  const ScalerCase cases[] = {
      {{540, 960}, 0, 0.5f},
      {{2160, 1920}, 0, 2},
      {{2160, 1920}, 1, 1},
      {{2160, 1920}, 0.5f, std::sqrt(2.0f)},
      {{1080, 960}, 0.5f, std::sqrt(0.5f)},
      {{1080, 2337}, 0.5f, 1, ScreenMatchMode::Expand},
      {{1440, 1920}, 0.5f, 1, ScreenMatchMode::Expand},
      {{2700, 1920}, 0.5f, 1, ScreenMatchMode::Expand},
      {{540, 1170}, 0.5f, 0.5f, ScreenMatchMode::Expand},
      {{2160, 1920}, 0.5f, 2, ScreenMatchMode::Shrink},
      {{3413, 1920}, 0.5f, 3413.0f / 2160, ScreenMatchMode::Expand, {2160, 1215}},
      {{4155, 1920}, 0.5f, 1920.0f / 1215, ScreenMatchMode::Expand, {2160, 1215}},
      {{2560, 1920}, 0.5f, 2560.0f / 2160, ScreenMatchMode::Expand, {2160, 1215}},
      {{1080, 2337}, 0.5f, 1, ScreenMatchMode::Expand, {2160, 1215}},
      {{1920, 1920}, 0.5f, 1, ScreenMatchMode::Expand, {2160, 1215}},
  };
  for (const ScalerCase& c : cases) {
    // A fresh fixture for each row keeps one row's screen size and scaler settings out of the
    // next.
    UiFixture ui;
    ui.f.engine().setScreenSize(c.screen);
    CanvasScaler* scaler = nullptr;
    ui.load([&](Scene&) { scaler = &ui.canvas->addComponent<CanvasScaler>(); });
    scaler->setMatchWidthOrHeight(c.match);
    scaler->setScreenMatchMode(c.mode);
    scaler->setLandscapeReferenceResolution(c.landscapeReference);
    ui.frame();
    Canvas& canvas = *ui.canvas->getComponent<Canvas>();
    EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-5) << c.screen.x << "x" << c.screen.y << " match " << c.match;
    Rect covered = onScreen(canvas);
    EXPECT_NEAR(covered.width, c.screen.x, 1e-2);
    EXPECT_NEAR(covered.height, c.screen.y, 1e-2);
    // The canvas's own rectangle is counted in scaled units: a screen 540 wide at a scale of 0.5
    // is 1080 units.
    EXPECT_NEAR(canvas.rectTransform()->rect().width, c.screen.x / c.scale, 1e-2) << "canvas units";
  }
}

TEST(CanvasGroup, AlphaMultipliesDownTheTreeAndFlagsAreInherited) {
  UiFixture ui;
  CanvasGroup *outer = nullptr, *inner = nullptr;
  Selectable* control = nullptr;
  ui.load([&](Scene&) {
    SceneObject& a = ui.box("Outer", nullptr, {0, 0, 100, 100});
    outer = &a.addComponent<CanvasGroup>();
    SceneObject& b = ui.box("Inner", &a, {0, 0, 100, 100});
    inner = &b.addComponent<CanvasGroup>();
    Image& image = ui.image("Image", &b, {0, 0, 100, 100});
    control = &image.object().addComponent<Selectable>();
  });
  // Returns the alpha of the last graphic drawn, which is enough because the test adds a single
  // image. The start value of -1 makes a walk that finds nothing fail the comparison.
  auto alpha = [&] {
    float found = -1;
    forEachGraphicInDrawOrder(ui.f.scene(), [&](const DrawItem& item) { found = item.alpha; });
    return found;
  };
  outer->setAlpha(0.5f);
  inner->setAlpha(0.5f);
  EXPECT_EQ(alpha(), 0.25f);
  // Ignoring the parents cuts the product at the inner group, so only its own 0.5 is left of 0.5 *
  // 0.5.
  inner->setIgnoreParentGroups(true);
  EXPECT_EQ(alpha(), 0.5f);
  inner->setIgnoreParentGroups(false);

  outer->setInteractable(false);
  EXPECT_FALSE(control->isInteractable());
  // No frame runs between the setter and this check, so the control must change its state within
  // the call.
  EXPECT_EQ(control->currentSelectionState(), Selectable::SelectionState::Disabled) << "told at once";
  inner->setIgnoreParentGroups(true);
  EXPECT_TRUE(control->isInteractable());
  // With the inner group disabled its ignore flag no longer counts, and the outer group's false
  // reaches the control again.
  inner->setEnabled(false);
  EXPECT_FALSE(control->isInteractable()) << "a disabled group takes no part";
}

TEST(RectTransformUtility, ConvertsWithoutACameraAndThroughOne) {
  UiFixture ui;
  Image* image = nullptr;
  Camera* camera = nullptr;
  ui.load([&](Scene& s) {
    image = &ui.image("Image", nullptr, {100, 100, 200, 100});
    SceneObject& eye = s.createObject("Eye");
    eye.transform().setPosition({200, 150, -500});
    camera = &eye.addComponent<Camera>();
  });
  const RectTransform& r = *image->rectTransform();
  // Without a camera, world x and y are the screen point and z is dropped.
  EXPECT_EQ(RectTransformUtility::worldToScreenPoint(nullptr, {3, 4, 9}), (Vec2{3, 4}));
  Vec2 local;
  ASSERT_TRUE(RectTransformUtility::screenPointToLocalPointInRectangle(r, {150, 120}, nullptr, local));
  // Local points count from the rectangle's lower left corner at (100, 100), so (150, 120) becomes
  // (50, 20).
  EXPECT_EQ(local, (Vec2{50, 20}));
  EXPECT_TRUE(RectTransformUtility::rectangleContainsScreenPoint(r, {299, 199}));
  EXPECT_FALSE(RectTransformUtility::rectangleContainsScreenPoint(r, {301, 150}));

  // Through the camera, a corner's screen point leads back to the same corner.
  auto corners = r.worldCorners();
  Vec2 screenCorner = RectTransformUtility::worldToScreenPoint(camera, corners[2]);
  EXPECT_NE(screenCorner, corners[2].xy()) << "the camera's perspective moves it";
  // The way back must use the same camera as the way out; read without it, the shifted point would
  // not give the corner (200, 100).
  ASSERT_TRUE(RectTransformUtility::screenPointToLocalPointInRectangle(r, screenCorner, camera, local));
  EXPECT_NEAR(local.x, 200, 1e-2);
  EXPECT_NEAR(local.y, 100, 1e-2);
  Vec2 centre = RectTransformUtility::worldToScreenPoint(camera, {200, 150, 0});
  EXPECT_TRUE(RectTransformUtility::rectangleContainsScreenPoint(r, centre, camera));
}

// Tells of size changes of its rectangle.
struct SizeWatcher : ui::UiBehaviour {
  SizeWatcher() { watchRectDimensions(); }
  int changes = 0;
  void onRectDimensionsChanged() override { ++changes; }
};

TEST(UiBehaviour, WatchersHearOfDimensionChangesOnly) {
  UiFixture ui;
  SizeWatcher* watcher = nullptr;
  ui.load([&](Scene&) { watcher = &ui.box("Watched", nullptr, {0, 0, 100, 100}).addComponent<SizeWatcher>(); });
  // Frames run before any change show that loading and settling count as no change of size.
  ui.frames(3);
  EXPECT_EQ(watcher->changes, 0);
  watcher->rectTransform()->setAnchoredPosition({50, 50});
  ui.frame();
  EXPECT_EQ(watcher->changes, 0) << "moving is no change of dimensions";
  watcher->rectTransform()->setSizeDelta({120, 100});
  // Several frames after a single resize show that it is told once, not again on every frame.
  ui.frames(3);
  EXPECT_EQ(watcher->changes, 1);
}

}  // namespace
