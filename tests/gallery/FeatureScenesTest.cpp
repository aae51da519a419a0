// The feature scenes of the gallery do what their captions promise, driven as a player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "examples/CurvePlot.h"
#include "platform/app/Harness.h"
#include "platform/core/Camera.h"
#include "platform/core/RectTransform.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/foundation/UIMenu.h"
#include "ui/lists/ListController.h"
#include "ui/pages/PageController.h"

using namespace engine;

namespace {

// Each test loads a scene by name, feeds pointer and key input to one `Harness` frame by frame,
// then finds objects by path and checks what their components hold. Time passes only when frames
// are stepped, so a test must wait long enough for a transition before it reads the result.
// Lookups go to the scene loaded at that moment, so `open` has to come first, and references taken
// before another `open` must be looked up again. GoogleTest builds a new fixture for each test, so
// no test inherits another's harness.
class FeatureScene : public testing::Test {
 protected:
  // `ASSERT_TRUE` leaves only this function, not the calling test: after a failed load the test
  // goes on, and its first lookup is likely to throw.
  void open(const std::string& scene) {
    ASSERT_TRUE(h.load(scene));
    h.steps(2);
  }
  // Throws instead of returning null, so callers can chain on the reference; GoogleTest reports
  // the exception as a failure that names the missing path.
  SceneObject& at(const std::string& path) {
    SceneObject* found = h.scene().find(path);
    if (!found) throw std::runtime_error("no object " + path);
    return *found;
  }
  template <class T>
  T& component(const std::string& path) {
    T* found = at(path).getComponent<T>();
    if (!found) throw std::runtime_error("no component on " + path);
    return *found;
  }
  const std::string& textOf(const std::string& path) { return component<ui::Text>(path).text(); }
  float alphaOf(const std::string& path) { return component<ui::CanvasGroup>(path).alpha(); }
  // Counts 60 frames to the second and drops any fraction of a frame: 0.2 gives 12 steps, 0.01
  // gives none.
  void seconds(double s) { h.steps(static_cast<int>(s * 60)); }
  // Presses at `from`, moves to `to` over a few frames and lets go.
  void drag(Vec2 from, Vec2 to) {
    // The press, the eight moves and the release are each followed by a step, so the scene sees a
    // moving pointer rather than one jump. A drag of 400 advances 50 a frame.
    h.pointerDown(from);
    h.step();
    for (int i = 1; i <= 8; ++i) {
      // The cast keeps this from being an integer division, which would stay at 0 until `i` is 8;
      // that last step lands exactly on `to`.
      h.engine().input().moveMouse(from + (to - from) * (static_cast<float>(i) / 8));
      h.step();
    }
    h.pointerUp();
    h.step();
  }
  // Steps a single frame, so a test that checks a fade has to wait with `seconds` afterwards.
  void hover(const SceneObject& object) {
    h.engine().input().moveMouse(screenCenterOf(object));
    h.step();
  }
  SceneObject* selected() { return ui::EventSystem::current().currentSelectedGameObject(); }

  Harness h;
};

TEST_F(FeatureScene, MenusOpenOneAnotherAndEscapeClimbsBack) {
  open("Menus");
  h.click(at("Canvas/Menus/Home/Next"));
  seconds(1);
  // Compares addresses: the current menu must be this very component in the loaded scene.
  EXPECT_EQ(DeziDUzadu::UIMenu::currentMenu(), &component<DeziDUzadu::UIMenu>("Canvas/Menus/Settings"));
  EXPECT_NEAR(alphaOf("Canvas/Menus/Settings"), 1, 1e-3);
  EXPECT_NEAR(alphaOf("Canvas/Menus/Home"), 0, 1e-3);
  EXPECT_EQ(textOf("Canvas/Menus/Settings/Breadcrumb"), "Home  ›  Settings") << "the shown menu names itself";

  h.click(at("Canvas/Menus/Settings/Next"));
  seconds(1);
  EXPECT_NEAR(at("Canvas/Menus/Account").transform().position().x, 540, 1) << "slid in";

  h.key(KeyCode::Escape);
  seconds(1.2);
  // A panel 960 wide, placed by its middle, has its left edge at the screen's right edge (1080)
  // when x is 1560; anything greater is wholly out of view.
  EXPECT_GT(at("Canvas/Menus/Account").transform().position().x, 1080 + 960 / 2) << "slid out, past the right edge";
  EXPECT_NEAR(alphaOf("Canvas/Menus/Settings"), 1, 1e-3);
  h.key(KeyCode::Escape);
  seconds(1.2);
  EXPECT_NEAR(alphaOf("Canvas/Menus/Home"), 1, 1e-3);
}

TEST_F(FeatureScene, EscapeDuringATransitionLeavesExactlyOneMenuOnScreen) {
  open("Menus");
  h.click(at("Canvas/Menus/Home/Next"));
  // Only 12 frames, so that Escape arrives while the menus are still changing places.
  seconds(0.2);
  h.key(KeyCode::Escape);
  seconds(3);
  EXPECT_EQ(DeziDUzadu::UIMenu::currentMenu(), &component<DeziDUzadu::UIMenu>("Canvas/Menus/Home"));
  EXPECT_NEAR(alphaOf("Canvas/Menus/Home"), 1, 1e-3);
  EXPECT_NEAR(alphaOf("Canvas/Menus/Settings"), 0, 1e-3);
  // A second round trip, this time with the transition left to finish, shows that the interrupted
  // one left nothing behind that blocks Escape.
  h.click(at("Canvas/Menus/Home/Next"));
  seconds(1);
  h.key(KeyCode::Escape);
  seconds(1.2);
  EXPECT_NEAR(alphaOf("Canvas/Menus/Home"), 1, 1e-3) << "Escape works as before";
}

TEST_F(FeatureScene, PagerTurnsByKeysDotsAndDragsAndRemembersItsPage) {
  open("Pager");
  auto& pager = component<DeziDUzadu::PageController>("Canvas/PagerArea/Pager");
  EXPECT_EQ(at("Canvas/Markers").childCount(), 4u) << "a marker per page";
  h.key(KeyCode::RightArrow);
  EXPECT_EQ(pager.CurrentPageIndex(), 1);
  // Children and page indices count from 0 while the page objects' names count from 1: child 3
  // belongs to index 3, which is `Page4`.
  h.click(*at("Canvas/Markers").child(3));
  EXPECT_EQ(pager.CurrentPageIndex(), 3);
  seconds(1);
  // Taken once the page has settled, and used for all three drags: it is a point on the screen,
  // not tied to the page that happens to be there.
  const Vec2 middle = screenCenterOf(at("Canvas/PagerArea/Pager/Page4"));
  drag(middle, middle + Vec2{400, 0});
  EXPECT_EQ(pager.CurrentPageIndex(), 3) << "towards the right asks for the next page: there is none";
  seconds(1);
  drag(middle, middle - Vec2{400, 0});
  EXPECT_EQ(pager.CurrentPageIndex(), 2) << "towards the left: the page before";
  seconds(1);
  drag(middle, middle + Vec2{60, 0});
  seconds(1);
  EXPECT_EQ(pager.CurrentPageIndex(), 2) << "a short drag springs back";
  EXPECT_NEAR(at("Canvas/PagerArea/Pager/Page3").transform().position().x, 540, 1);

  // Loading another scene in between shows that the page number outlives the scene. The controller
  // is looked up anew, because `pager` refers to the one from the first load.
  open("MainMenue");
  open("Pager");
  EXPECT_EQ(component<DeziDUzadu::PageController>("Canvas/PagerArea/Pager").CurrentPageIndex(), 2);
}

TEST_F(FeatureScene, SwipedCardsLeaveTheDeckAndShortDragsSpringBack) {
  open("SwipeCards");
  const Vec2 middle = screenCenterOf(at("Canvas/Deck/Card5"));
  drag(middle, middle + Vec2{420, 0});
  seconds(1);
  EXPECT_FALSE(at("Canvas/Deck/Card5").activeSelf()) << "faded out and off the table";

  const Vec3 start = at("Canvas/Deck/Card4").transform().position();
  // Starts at the point measured on Card5, so Card4 has to lie under that same point once Card5 is
  // gone.
  drag(middle, middle + Vec2{-150, 0});
  seconds(1);
  EXPECT_TRUE(at("Canvas/Deck/Card4").activeSelf());
  EXPECT_NEAR(at("Canvas/Deck/Card4").transform().position().x, start.x, 1);
  EXPECT_NEAR(alphaOf("Canvas/Deck/Card4"), 1, 1e-3);
}

TEST_F(FeatureScene, EveryCardSwipesAwayToTheEmptyDeckWhoseButtonDealsAgain) {
  open("SwipeCards");
  // Goes from the top card down, since each swipe uncovers the next. Odd cards go right and even
  // ones left, so both directions are covered.
  for (int card = 5; card >= 1; --card) {
    const Vec2 middle = screenCenterOf(at("Canvas/Deck/Card" + std::to_string(card)));
    drag(middle, middle + Vec2{card % 2 ? 420.0f : -420.0f, 0});
    seconds(1);
    EXPECT_FALSE(at("Canvas/Deck/Card" + std::to_string(card)).activeSelf()) << "card " << card;
  }
  h.click(at("Canvas/Deck/AllDone/DealAgain"));
  // Allows up to 120 frames, and looks the card up by path on every try rather than holding a
  // reference across the deal.
  ASSERT_TRUE(h.stepUntil([&] { return at("Canvas/Deck/Card5").activeSelf(); }, 120)) << "a fresh deck";
  EXPECT_TRUE(at("Canvas/Deck/Card1").activeSelf());

  SceneObject& chip = at("Canvas/PlainSwipable");
  const Vec3 start = chip.transform().position();
  drag(screenCenterOf(chip), screenCenterOf(chip) + Vec2{500, 0});
  // Checked without any wait after the drag, so the return has to be immediate and not an
  // animation.
  EXPECT_NEAR(chip.transform().position().x, start.x, 1) << "the plain one jumps back, however far";
}

TEST_F(FeatureScene, QuestsExpandWhenSelectedAndTabWalksTheForm) {
  open("Lists");
  // Serves as the prefix for the rows and, trailing slash included, as the path of the list
  // itself.
  const std::string content = "Canvas/Quests/Viewport/Content/";
  h.click(at(content + "Quest2"));
  seconds(0.6);
  auto& list = component<DeziDUzadu::ListController>(content);
  EXPECT_EQ(&list.CurrentlySelected()->object(), &at(content + "Quest2"));
  EXPECT_FLOAT_EQ(component<ui::LayoutElement>(content + "Quest2").minHeight(), 300);
  h.key(KeyCode::DownArrow);
  seconds(0.6);
  EXPECT_EQ(&list.CurrentlySelected()->object(), &at(content + "Quest3"));
  EXPECT_FLOAT_EQ(component<ui::LayoutElement>(content + "Quest2").minHeight(), 140) << "contracted again";

  h.click(at("Canvas/Name"));
  h.key(KeyCode::Tab);
  EXPECT_EQ(selected(), &at("Canvas/Email"));
  // Where this lands is not checked here: the Tab to `Save` and the step back up show that `City`
  // lies between `Email` and `Save`.
  h.key(KeyCode::DownArrow);
  h.key(KeyCode::Tab);
  EXPECT_EQ(selected(), &at("Canvas/Save"));
  h.key(KeyCode::UpArrow);
  EXPECT_EQ(selected(), &at("Canvas/City"));
}

TEST_F(FeatureScene, TheSignUpFormSaysSavedOnlyOnceEveryFieldPasses) {
  open("Lists");
  auto type = [&](const std::string& field, const std::string& text) {
    h.click(at("Canvas/" + field));
    h.engine().input().typeText(text);
    h.step();
  };
  type("Name", "Alex");
  type("Email", "not-an-email");
  h.click(at("Canvas/Save"));
  EXPECT_EQ(textOf("Canvas/Status"), "Please check the marked fields.");
  // A copy, not a reference, so it keeps the failure colour when the label is recoloured later.
  const Color fault = component<ui::Text>("Canvas/Status").color();
  // Replaces the whole bad address, whereas `type` would enter further characters into the field.
  component<ui::InputField>("Canvas/Email").setText("alex@example.com");
  h.click(at("Canvas/Save"));
  EXPECT_EQ(textOf("Canvas/Status"), "Saved. Thank you!");
  EXPECT_NE(component<ui::Text>("Canvas/Status").color(), fault) << "a fault is not told in the colour of success";
}

TEST_F(FeatureScene, OneTooltipCardServesEveryItem) {
  open("Tooltips");
  hover(at("Canvas/Apple"));
  seconds(0.3);
  EXPECT_EQ(textOf("Canvas/ItemCard/Header"), "Apple");
  EXPECT_NEAR(alphaOf("Canvas/ItemCard"), 1, 1e-3);
  hover(at("Canvas/Potion"));
  seconds(0.3);
  EXPECT_EQ(textOf("Canvas/ItemCard/Header"), "Potion");
  // Moving on to the toolbar must both fade the item card and fill the other panel, `Hint`.
  hover(at("Canvas/Toolbar/Tool3"));
  seconds(0.3);
  EXPECT_NEAR(alphaOf("Canvas/ItemCard"), 0, 1e-3);
  EXPECT_EQ(textOf("Canvas/Hint/Text"), "Restart: play the level again");
}

TEST_F(FeatureScene, EveryTooltipOpensInsideTheScreen) {
  open("Tooltips");
  const Rect screen{0, 0, 1080, 1920};
  std::vector<std::pair<std::string, std::string>> targets;  // target, its panel
  for (const char* item : {"Apple", "Orange", "Gem", "Heart", "Shield", "Potion"})
    targets.emplace_back(std::string("Canvas/") + item, "Canvas/ItemCard");
  for (int tool = 1; tool <= 5; ++tool)
    targets.emplace_back("Canvas/Toolbar/Tool" + std::to_string(tool), "Canvas/Hint");
  // The scene stays open throughout, so each panel moves on from where the previous target left
  // it.
  for (const auto& [target, panel] : targets) {
    hover(at(target));
    seconds(0.3);
    const Rect shown = ui::RectTransformUtility::screenBounds(*at(panel).rectTransform());
    // For an upright rectangle, two opposite corners inside the screen mean that all of it is
    // inside.
    EXPECT_TRUE(screen.contains(shown.min()) && screen.contains(shown.max()))
        << target << ": " << shown.x << ".." << shown.xMax() << " x " << shown.y << ".." << shown.yMax();
  }
}

TEST_F(FeatureScene, TheSliderDrivesTheTextDialAndButtonsSetTheGauges) {
  open("Dials");
  component<ui::Slider>("Canvas/Charge/Slider").setValue(25);
  seconds(0.5);
  // One slider value has to reach three places: 25 reads "25%" in both texts and is 0.25 as a fill
  // amount.
  EXPECT_EQ(textOf("Canvas/Charge/Dial/Value"), "25%");
  EXPECT_EQ(textOf("Canvas/Charge/Slider/HandleArea/Handle/PopUp/Text"), "25%");
  EXPECT_NEAR(component<ui::Image>("Canvas/Charge/Dial/Fill").fillAmount(), 0.25, 1e-3);
  h.click(at("Canvas/Gauges/Peak"));
  seconds(1);
  EXPECT_NEAR(component<ui::Image>("Canvas/Gauges/CPU/Fill").fillAmount(), 0.97, 1e-3);
}

TEST_F(FeatureScene, TextsPlayToTheEnd) {
  open("TextEffects");
  seconds(6);
  // The match is exact, so the cursor must be gone from the text by now.
  EXPECT_EQ(textOf("Canvas/Typer/Typed"), "Hello! I type one letter at a time,\nlike a typewriter, with a cursor.");
  EXPECT_EQ(textOf("Canvas/NumberReveal/Numbers"), "MISSION COMPLETE");
  EXPECT_EQ(textOf("Canvas/RandomCharReveal/Scrambled"), "THE EAGLE HAS LANDED");
}

TEST_F(FeatureScene, TheCubeFollowsTheResizedPanel) {
  open("Element3D");
  seconds(1);
  const float before = at("Canvas/Panel/Stage/Cube").transform().localScale().x;
  const Vec2 handle = screenCenterOf(at("Canvas/Panel/Handle"));
  // y points up, so this moves the corner handle inwards on both axes and takes 200 off the width
  // and the height.
  drag(handle, handle + Vec2{-200, 200});
  EXPECT_EQ(at("Canvas/Panel").rectTransform()->sizeDelta(), (Vec2{660, 800}));
  seconds(1);
  const float after = at("Canvas/Panel/Stage/Cube").transform().localScale().x;
  // The panel's width goes from 860 to 660; less 60 for the margins that is 800 to 600, so the
  // cube must shrink to 0.75 of its size.
  EXPECT_NEAR(after / before, 600.0f / 800.0f, 0.02f) << "the narrower side decides";
}

// The cube as the camera draws it, against its rectangle, at the largest size: inside, touching
// it on the side that decides; and the handle stays on the screen.
TEST_F(FeatureScene, TheCubeAsDrawnFitsItsRectangleAndTheHandleStaysOnTheScreen) {
  open("Element3D");
  const Vec2 handle = screenCenterOf(at("Canvas/Panel/Handle"));
  // Aims 5 short of the bottom right corner of the 1080-wide screen, to make the panel as large as
  // it will go.
  drag(handle, {1075, 5});
  seconds(1.5);
  const Rect grip = ui::RectTransformUtility::screenBounds(*at("Canvas/Panel/Handle").rectTransform());
  EXPECT_LE(grip.xMax(), 1080.5f);
  EXPECT_GE(grip.y, -0.5f);

  const Rect frame = ui::RectTransformUtility::screenBounds(*at("Canvas/Panel/Stage").rectTransform());
  const auto& cube = component<MeshRenderer>("Canvas/Panel/Stage/Cube");
  Rect drawn;
  bool first = true;
  for (const Vec3& vertex : cube.mesh().positions) {
    const Vec3 p = Camera::main()->worldToScreenPoint(cube.transform().transformPoint(vertex));
    // Starts the bounds at the first vertex; a default rectangle could wrongly draw its own
    // position into them.
    if (first) drawn = {p.x, p.y, 0, 0};
    // Both minima are worked out before `drawn` is overwritten, as its right and top edges are
    // still needed. With bounds of 100 to 150 and a vertex at 90, left becomes 90 and the width
    // 150 - 90 = 60.
    const float left = std::min(drawn.x, p.x), bottom = std::min(drawn.y, p.y);
    drawn = {left, bottom, std::max(drawn.xMax(), p.x) - left, std::max(drawn.yMax(), p.y) - bottom};
    first = false;
  }
  EXPECT_GE(drawn.x, frame.x - 1);
  EXPECT_LE(drawn.xMax(), frame.xMax() + 1);
  EXPECT_GE(drawn.y, frame.y - 1);
  EXPECT_LE(drawn.yMax(), frame.yMax() + 1);
  // The smaller of the two gaps must be about nil, while the other may be wide: an 800 square in a
  // 1000 by 800 frame leaves 200 and 0.
  EXPECT_NEAR(std::min(frame.width - drawn.width, frame.height - drawn.height), 0, 1) << "fills the narrower side";
}

TEST_F(FeatureScene, EveryEasingCurveIsPlottedOnce) {
  open("EasingCurves");
  std::vector<DeziDUzadu::CurvePlot*> plots;
  h.scene().findObjectsByType<DeziDUzadu::CurvePlot>(plots);
  std::set<int> curves;
  for (auto* plot : plots) curves.insert(static_cast<int>(plot->easing()));
  EXPECT_EQ(plots.size(), 31u);
  // The set drops duplicates, so equal counts here and above mean that no curve is plotted twice.
  EXPECT_EQ(curves.size(), 31u);
  // The polynomial families from the lowest power to the highest, down the screen.
  float above = 1e9f;
  for (const char* family : {"Quadratic", "Cubic", "Quartic", "Quintic"}) {
    const float y = screenCenterOf(at(std::string("Canvas/") + family + "Name")).y;
    // Screen y grows upwards, so each family further down must have a smaller y than the one
    // before.
    EXPECT_LT(y, above) << family;
    above = y;
  }
}

}  // namespace
