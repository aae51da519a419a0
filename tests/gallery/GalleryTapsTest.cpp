// The gallery used as a player uses it: taps with a real press (the finger rests 80 ms), keys
// pressed in quick succession, long typed values. Each case is a fault a player met once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/app/Harness.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMeasurer.h"
#include "tests/gallery/Player.h"
#include "ui/dialogs/AnimatorToast.h"
#include "ui/dialogs/ModalManager.h"
#include "ui/foundation/UIMenu.h"
#include "ui/lists/ListController.h"
#include "ui/lists/ScrollRectController.h"

using namespace engine;
using gallery_testing::Player;

namespace {

// Each test gets a new harness and player. `open` may be called again within a test to start a
// case from a fresh scene, after which references to the objects of the scene before must not be
// used.
class GalleryTaps : public testing::Test {
 protected:
  void open(const std::string& scene) {
    ASSERT_TRUE(h.load(scene));
    h.steps(2, Player::kFrame);
  }
  SceneObject& at(const std::string& path) { return player.at(path); }
  void seconds(double s) { player.seconds(s); }
  void tap(Vec2 where) { player.tap(where); }
  void tap(const SceneObject& object) { player.tap(object); }
  void drag(Vec2 from, Vec2 to) { player.drag(from, to); }

  Harness h;
  // Declared after `h` because it keeps a reference to it, and members are built in the order they
  // are declared.
  Player player{h};
};

TEST_F(GalleryTaps, ATapOnTheRowBelowAnOpenOneSelectsItWhileTheOpenOneCloses) {
  struct Case {
    const char* open;
    const char* next;
  };
  // Eased, plain and animated rows, and from an eased one to a plain one.
  const Case cases[] = {{"Quest1", "Quest2"}, {"Quest4", "Quest5"}, {"Quest6", "Quest7"}, {"Quest3", "Quest4"}};
  for (const Case& c : cases) {
    open("Lists");
    const std::string content = "Canvas/Quests/Viewport/Content/";
    // Looked up after `open` in every round, since each load brings new objects.
    auto& scroll = *at("Canvas/Quests").getComponent<DeziDUzadu::ScrollRectController>();
    // A tap lands on a point of the screen, so the row has to be scrolled into view before its
    // centre can be tapped.
    scroll.centerOn(at(content + c.open).rectTransform());
    seconds(1);
    auto& list = *at(content + c.open).parent()->getComponent<DeziDUzadu::ListController>();
    tap(at(content + c.open));
    seconds(1);  // opened, and scrolled into view
    // Without a row that is really open, the second tap would prove nothing about one that closes.
    ASSERT_EQ(list.CurrentlySelected(), at(content + c.open).getComponent<DeziDUzadu::ListElement>()) << c.open;
    // The player scrolls the next row into sight first, where it is below the view.
    scroll.centerOn(at(content + c.next).rectTransform());
    seconds(1);
    // The point is taken once, before the press; the finger stays there for five frames even if
    // the rows move beneath it.
    tap(at(content + c.next));
    seconds(1);
    EXPECT_EQ(list.CurrentlySelected(), at(content + c.next).getComponent<DeziDUzadu::ListElement>())
        << "a tap on " << c.next << " while " << c.open << " closes";
  }
}

TEST_F(GalleryTaps, QuickEscapesClimbOneMenuEach) {
  struct Case {
    int presses;
    const char* endsIn;  // the scene, and in the Menus scene the one menu on screen
    const char* menu;
  };
  // Every case starts in Account, two menus below Home: one press leads to Settings, two to Home,
  // and the third leaves for the main menu's scene.
  const Case cases[] = {{1, "Menus", "Settings"}, {2, "Menus", "Home"}, {3, "MainMenue", nullptr}};
  for (const Case& c : cases) {
    open("Menus");
    tap(at("Canvas/Menus/Home/Next"));
    seconds(1);
    tap(at("Canvas/Menus/Settings/Next"));
    seconds(1);
    for (int press = 0; press < c.presses; ++press) {  // a press every 50 ms, faster than any transition
      h.key(KeyCode::Escape);
      h.steps(3, Player::kFrame);
    }
    // Leaving for another scene takes a while, so the third case is given time to get there.
    ASSERT_TRUE(h.stepUntil([&] { return h.scene().name() == c.endsIn; }, 120)) << c.presses << " presses";
    // With three presses the Menus scene is gone, and with it the menus the checks below look for.
    if (!c.menu) continue;
    // The presses came faster than the transitions; they have to play out before opacity and
    // position are measured.
    seconds(3);
    EXPECT_EQ(DeziDUzadu::UIMenu::currentMenu()->object().name(), c.menu) << c.presses << " presses";
    for (const char* menu : {"Home", "Settings"})
      EXPECT_NEAR(at(std::string("Canvas/Menus/") + menu).getComponent<ui::CanvasGroup>()->alpha(),
                  menu == std::string(c.menu) ? 1 : 0, 1e-3)
          << menu << " after " << c.presses << " presses";
    // Home and Settings are judged by their opacity, Account by its place: beyond the right edge
    // of the 1080 wide screen.
    EXPECT_GT(at("Canvas/Menus/Account").transform().position().x, 1080) << "Account has slid away";
  }
}

TEST_F(GalleryTaps, EscapeClosesTheOpenDialogBeforeItLeavesTheScene) {
  open("Modals");
  tap(at("Canvas/Open"));
  seconds(0.5);
  auto& dialogs = DeziDUzadu::ModalManager::instance();
  ASSERT_NE(dialogs.ActiveModal(), nullptr);
  h.key(KeyCode::Escape);
  // Long enough for a wrong change of scene to show in the next check.
  seconds(1);
  EXPECT_EQ(h.scene().name(), "Modals");
  EXPECT_EQ(dialogs.ActiveModal(), nullptr);
  EXPECT_EQ(at("Canvas/Answers/Feedback/Text").getComponent<ui::Text>()->text(), "Canceled") << "as the cross says";
  h.key(KeyCode::Escape);
  EXPECT_TRUE(h.stepUntil([&] { return h.scene().name() == "MainMenue"; }, 120)) << "then Escape leaves";
}

TEST_F(GalleryTaps, ATapOnAToastDismissesItAndReachesNothingBeneath) {
  open("Toasts");
  // This local name hides the fixture's `seconds`, hence `this->seconds` further down.
  auto& seconds = *at("Canvas/Form/Seconds").getComponent<ui::InputField>();
  seconds.setText("9999");  // far too long to wait for
  tap(at("Canvas/Form/Show"));
  tap(at("Canvas/Form/Show"));  // the second stacks below the first, over the title field
  this->seconds(1);
  std::vector<DeziDUzadu::AnimatorToast*> toasts;
  h.scene().findObjectsByType<DeziDUzadu::AnimatorToast>(toasts);
  // Only the toasts on screen count; the search may also find some that are not showing.
  std::erase_if(toasts, [](auto* t) { return !t->IsShowing(); });
  ASSERT_EQ(toasts.size(), 2u);
  const float titleBarBottom = screenCenterOf(at("Canvas/TitleBar")).y - 110;
  for (auto* toast : toasts) {
    const auto corners = toast->object().findChild("Card")->rectTransform()->worldCorners();
    EXPECT_LE(corners[1].y, titleBarBottom) << "clear of the title bar and its way back";
  }
  // y grows upwards, so the ascending order puts the lower toast first.
  std::sort(toasts.begin(), toasts.end(), [](auto* a, auto* b) {
    return a->object().transform().position().y < b->object().transform().position().y;
  });
  SceneObject& lower = *toasts[0]->object().findChild("Card");
  SceneObject& title = at("Canvas/Form/Title");
  // The field's x with the toast's y gives a point on both, provided the toast's height falls
  // within the field's, which the next check makes sure of.
  const Vec2 overTheField = {screenCenterOf(title).x, screenCenterOf(lower).y};
  ASSERT_TRUE(title.rectTransform()->worldCorners()[0].y < overTheField.y &&
              overTheField.y < title.rectTransform()->worldCorners()[1].y)
      << "the lower toast lies over the title field";
  tap(overTheField);
  this->seconds(1);
  // With 9999 seconds to go, neither toast can have run out by itself, so the tap is what closed
  // this one.
  EXPECT_FALSE(toasts[0]->IsShowing()) << "the tapped toast leaves";
  EXPECT_TRUE(toasts[1]->IsShowing()) << "the other stays";
  // A tap that went through the toast would have given the field the focus.
  EXPECT_FALSE(title.getComponent<ui::InputField>()->isFocused()) << "the field beneath never saw the tap";
}

TEST_F(GalleryTaps, AnAppleTheCrateRefusedComesBackToItsSlotFromAnyLaterDrop) {
  open("Inventory");
  SceneObject& crab = at("Canvas/Stall/Slot3/Crab");  // the plain item, which jumps
  SceneObject& home = at("Canvas/Stall/Slot3");
  drag(screenCenterOf(crab), screenCenterOf(at("Canvas/Crate/Slot3")));
  seconds(1);
  // The refused drop has to bring the crab home first; the second drag then starts from an item
  // that was already sent back once.
  ASSERT_EQ(crab.parent(), &home) << "the crate takes oranges only";
  const Vec2 emptySpace = {990, screenCenterOf(at("Canvas/Basket")).y};  // beside the basket's slots
  drag(screenCenterOf(crab), emptySpace);
  seconds(1);
  EXPECT_EQ(crab.parent(), &home) << "not left lying on the canvas";
  // The right parent alone does not prove the right place, so the centres are compared as well, to
  // within a pixel.
  EXPECT_NEAR(screenCenterOf(crab).x, screenCenterOf(home).x, 1);
  EXPECT_NEAR(screenCenterOf(crab).y, screenCenterOf(home).y, 1);
  seconds(3);  // the stock has been typed
  EXPECT_NE(at("Canvas/Stall/Stock").getComponent<ui::Text>()->text().find("Crab"), std::string::npos);
}

TEST_F(GalleryTaps, ALongTypedValueKeepsTheCaretInsideItsField) {
  struct Case {
    const char* scene;
    const char* field;
  };
  const Case cases[] = {{"Validation", "Canvas/Form/Email"}, {"Lists", "Canvas/Email"}, {"Toasts", "Canvas/Form/Title"}};
  for (const Case& c : cases) {
    open(c.scene);
    SceneObject& field = at(c.field);
    auto& input = *field.getComponent<ui::InputField>();
    tap(field);
    player.type("a.very.long.name.of.somebody@example-mail.com");
    ASSERT_TRUE(input.isFocused()) << c.field;
    // The typed address has 45 characters; a field that dropped most of them would pass the caret
    // check without being put to the test.
    ASSERT_GT(input.text().size(), 25u) << c.field;
    const ui::Text& text = *input.textComponent();
    const auto corners = text.rectTransform()->worldCorners();
    // Screen units per local unit: a text 500 wide in its own units and 250 on the screen gives
    // 0.5.
    const float scale = (corners[2].x - corners[0].x) / text.rectTransform()->rect().width;
    // The caret is measured in the text's own coordinates, so its distance from the left edge is
    // scaled and added to that edge on the screen. With the edge at -250, a caret at -150 and a
    // scale of 0.5, it stands 50 to the right of the edge.
    const float caret =
        corners[0].x + (ui::textMeasurer().caret(text, input.caretPosition()).bottom.x - text.rectTransform()->rect().x) * scale;
    const auto frame = field.rectTransform()->worldCorners();
    EXPECT_GT(caret, frame[0].x) << c.scene << " " << c.field;
    EXPECT_LT(caret, frame[2].x) << c.scene << " " << c.field << ": the caret has left the field";
  }
}

TEST_F(GalleryTaps, ANotchOfTheWheelScrollsTheMenuByOneEntry) {
  open("MainMenue");
  SceneObject& content = at("Canvas/Levels/Viewport/Content");
  // The distance between the two entries' centres; Menus stands above Pager and y grows upwards,
  // so it is positive.
  const float pitch = screenCenterOf(at("Canvas/Levels/Viewport/Content/Menus")).y -
                      screenCenterOf(at("Canvas/Levels/Viewport/Content/Pager")).y;
  // The pointer has to be over the list, and a frame has to pass, before the wheel turns.
  h.engine().input().moveMouse(screenCenterOf(at("Canvas/Levels")));
  h.step(Player::kFrame);
  const float before = content.rectTransform()->anchoredPosition().y;
  h.engine().input().scrollWheel({0, -1});  // a notch towards the user: the list moves up
  h.steps(2, Player::kFrame);
  // The content's y grows as the list moves up, so the difference has the same sign as `pitch`.
  EXPECT_NEAR(content.rectTransform()->anchoredPosition().y - before, pitch, 1);
}

}  // namespace
