/*
 * Drags a card across a 1080 × 1920 canvas with an injected mouse and checks where it goes and how
 * it fades. The plain surface jumps back on release. The eased one compares the distance with half
 * the screen along its axis: up to that it eases back, beyond it the group fades out and the
 * swiped event follows. Timed steps catch the card both during and after the easing.
 */
#include "ui/pages/EasedSwipable.h"

#include <gtest/gtest.h>

#include "platform/ui/CanvasGroup.h"
#include "tests/ui/pages/UiSceneTest.h"
#include "ui/pages/Swipable.h"

namespace pages_test {
namespace {

using DeziDUzadu::EasedSwipable;
using engine::ui::CanvasGroup;

// A 200 × 200 card whose centre is at (540, y) on the screen.
std::string cardScene(const std::string& component, float y = 960) {
  // The card is anchored at the canvas centre, so the screen height becomes an offset from 960: a
  // y of 300 gives -660.
  return fill(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Card", "rect": {"sizeDelta": [200, 200], "anchoredPosition": [0, @Y@], "z": 5},
       "components": [{"type": "Image"}, {"type": "CanvasGroup"}, @COMPONENT@]}]}]})",
              {{"Y", std::to_string(y - 960)}, {"COMPONENT", component}});
}
const char* kEased = R"({"type": "EasedSwipable", "cgroup": "/Canvas/Card:CanvasGroup"})";

class Swipes : public UiSceneTest {
 protected:
  // The listener counts events rather than setting a flag, so a test can tell one event from a
  // repeated one.
  void loadEased(const std::string& surface = kEased, float y = 960) {
    load(cardScene(surface, y));
    component<EasedSwipable>("Canvas/Card").swipedEvent().addListener([this] { ++swiped; });
  }
  CanvasGroup& group() { return component<CanvasGroup>("Canvas/Card"); }
  Vec3 card() { return position("Canvas/Card"); }

  int swiped = 0;
};

TEST_F(Swipes, APlainSurfaceFollowsThePointerAlongItsAxisOnlyAndAlwaysJumpsBack) {
  load(cardScene(R"({"type": "Swipable"})"));
  EXPECT_EQ(card(), (Vec3{540, 960, 5}));
  ui.press({540, 960});
  // This first move only starts the drag; the card follows from here. The next move adds 300 in x
  // and 220 in y, and only the 300 reaches the card: 540 + 300 = 840.
  ui.moveTo({560, 980});
  ui.moveTo({860, 1200});
  EXPECT_EQ(card(), (Vec3{840, 960, 0})) << "x follows, y stays, z becomes 0";
  ui.release({860, 1200});
  EXPECT_EQ(card(), (Vec3{540, 960, 0}));
  EXPECT_TRUE(object("Canvas/Card").activeSelf());
}

TEST_F(Swipes, AtTheThresholdTheSurfaceEasesBackNotInteractableOnTheWay) {
  loadEased();
  swipe({540, 960}, {540, 0});  // 540 of 1080 pixels: exactly the threshold
  EXPECT_FALSE(group().interactable());
  EXPECT_FLOAT_EQ(group().alpha(), 1);
  // The two waits bracket the easing: it is still running after 0.5 seconds and finished by 0.7.
  seconds(0.5f);
  EXPECT_FALSE(group().interactable());
  seconds(0.2f);
  EXPECT_TRUE(group().interactable());
  EXPECT_NEAR(card().x, 540, 1e-3);
  EXPECT_EQ(swiped, 0);
}

TEST_F(Swipes, APixelBeyondTheThresholdFadesOutAndThenRaisesTheEventOnce) {
  loadEased();
  // 541 / 1080 is just over one half, so the alpha has already dropped slightly, to about 0.997,
  // when the fade begins.
  swipe({540, 960}, {541, 0});
  EXPECT_LT(group().alpha(), 1);
  seconds(0.5f);
  EXPECT_EQ(swiped, 0);
  EXPECT_GT(group().alpha(), 0);
  seconds(0.2f);
  EXPECT_EQ(swiped, 1);
  EXPECT_FLOAT_EQ(group().alpha(), 0);
  EXPECT_NEAR(card().x, 1081, 1e-3) << "released where it was";
  EXPECT_TRUE(object("Canvas/Card").activeSelf());
  seconds(1);
  EXPECT_EQ(swiped, 1);
}

TEST_F(Swipes, TheAlphaFallsBeyondTheThresholdAndComesBackWithin) {
  loadEased();
  ui.press({540, 960});
  ui.moveTo({560, 960});
  const struct {
    // Beyond half the width the alpha falls three times as fast as the share of the screen
    // covered. At 640 it is 1 - 3 × 0.0926, about 0.72; at 900 it reaches 0, and at 1000 it is
    // held there instead of going negative.
    float distance, alpha;
  } steps[] = {{300, 1}, {640, 1 - 3 * (640 / 1080.0f - 0.5f)}, {900, 0}, {1000, 0}, {500, 1}};
  for (auto step : steps) {
    // Distances count from x = 560, where the drag started, and the button stays down throughout,
    // so the last step shows the alpha recovering within the same drag.
    ui.moveTo({560 + step.distance, 960});
    EXPECT_NEAR(group().alpha(), step.alpha, 1e-4) << step.distance;
  }
}

TEST_F(Swipes, AVerticalSurfaceMeasuresAgainstTheScreenHeight) {
  loadEased(R"({"type": "EasedSwipable", "vertical": true, "cgroup": "/Canvas/Card:CanvasGroup"})", 300);
  swipe({540, 300}, {300, 600});  // more than half the width, less than half the height
  EXPECT_NEAR(card().x, 540, 1e-3) << "moves along y only";
  seconds(0.7f);
  EXPECT_NEAR(card().y, 300, 1e-3);
  EXPECT_EQ(swiped, 0);

  // Half the height is 960, so 961 is the smallest whole distance that counts as a swipe here.
  swipe({540, 300}, {0, 961});
  seconds(0.7f);
  EXPECT_EQ(swiped, 1);
}

TEST_F(Swipes, WithoutAGroupASwipeIsLoggedAndTheSurfaceStillGoesBack) {
  loadEased(R"({"type": "EasedSwipable"})");
  swipe({540, 960}, {600, 0});
  EXPECT_EQ(ui.f.log().lines(),
            (std::vector<std::string>{"EasedSwipable 'Card': cgroup is not set, so it cannot fade out"}));
  ui.f.log().clear();
  EXPECT_EQ(card().x, 1140) << "stays where it was released";
  // The card now covers x from 1040 to 1240, so the press at 1060 hits it. A drag of 100 is below
  // the threshold, so the card eases back, to 1140 and not to its first place at 540.
  swipe({1060, 960}, {-100, 0});
  seconds(0.7f);
  EXPECT_NEAR(card().x, 1140, 1e-3) << "back to where this drag began";
  EXPECT_EQ(ui.f.log().lines(), (std::vector<std::string>{"EasedSwipable 'Card': cgroup is not set"}));
  EXPECT_EQ(swiped, 0);
}

}  // namespace
}  // namespace pages_test
