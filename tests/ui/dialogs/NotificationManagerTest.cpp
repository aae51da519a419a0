/*
 * Checks the toasts that NotificationManager builds from its list and shows by name.
 * displayOrChangeToast reuses the named toast and makes it the active one, while displayOrAddToast
 * copies it if it is already showing and leaves the active toast alone. SetUp loads the template
 * scene and keeps pointers to the two built toasts; the tests then step time in fixed frames and
 * look at the order of the children, the texts, and the showing state as timers run out.
 * CountingToast serves the one test that has to count hides.
 */
#include "ui/dialogs/NotificationManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/ui/dialogs/DialogsFixture.h"
#include "ui/dialogs/AnimatorToast.h"
#include "tween/NotImplementedError.h"

namespace DeziDUzadu::dialogs_test {
namespace {

using engine::ui::Text;

class NotificationManagerTest : public DialogsFixture {
 protected:
  void SetUp() override {
    loadTemplates();
    stack = &find("Canvas/Notifications");
    // Looked up by index before anything is shown. Displaying a toast can move it among its
    // siblings, so the tests keep these pointers instead of asking for the index again.
    info = toastAt(0);
    warning = toastAt(1);
  }
  NotificationManager& manager() { return NotificationManager::instance(); }
  IToast* toastAt(std::size_t index) const { return stack->child(index)->getComponent<IToast>(); }
  static std::string text(const IToast& toast, const char* label) {
    return toast.modalObject()->findChild("Card")->findChild(label)->getComponent<Text>()->text();
  }
  // Runs whole frames of 0.125 s: seconds(1) is 8 frames and seconds(4 - dt) is 31. A remainder
  // smaller than a frame would be cut off, so durations should be multiples of dt.
  void seconds(double s) { f.frames(static_cast<int>(s / dt), dt); }

  SceneObject* stack = nullptr;
  IToast* info = nullptr;
  IToast* warning = nullptr;
};

TEST_F(NotificationManagerTest, ListedToastsAreBuiltInactiveAsChildrenOfTheManager) {
  EXPECT_EQ(&manager().object(), stack);
  ASSERT_EQ(stack->childCount(), 2u);
  for (IToast* toast : {info, warning}) {
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->modalObject()->parent(), stack);
    EXPECT_FALSE(toast->modalObject()->activeSelf());
    EXPECT_FALSE(toast->IsShowing());
  }
  // The listed name is "Info", so this lower-case request shows that names match by case. An
  // unknown name gives false and leaves no log line.
  EXPECT_FALSE(manager().displayOrChangeToast("info", "no such toast", 4));
  EXPECT_FALSE(manager().displayOrAddToast("Nope", "no such toast", 4, true));
  EXPECT_FALSE(info->modalObject()->activeSelf());
  EXPECT_TRUE(f.log().lines().empty()) << f.log().lines().front();
}

TEST_F(NotificationManagerTest, AToastShowsItsTextsOnTopAndHidesOnTimeAndASecondRequestRestartsTheTimer) {
  ASSERT_TRUE(manager().displayOrChangeToast("Warning", "Low battery", 4, std::string("Power")));
  EXPECT_TRUE(warning->modalObject()->activeSelf());
  // Warning was built at index 1, so index 0 shows that displaying moved it to the front.
  EXPECT_EQ(stack->child(0), warning->modalObject());
  EXPECT_TRUE(warning->IsShowing());
  EXPECT_TRUE(shown(*warning));
  EXPECT_EQ(text(*warning, "Body"), "Low battery");
  EXPECT_EQ(text(*warning, "Header"), "Power");

  seconds(3);
  // The first timer has 1 s left here. If it still counted, the toast would hide during the next
  // 31 frames; it hides on the 32nd, a full 4 s after this call.
  ASSERT_TRUE(manager().displayOrChangeToast("Warning", "Very low battery", 4));
  EXPECT_EQ(text(*warning, "Body"), "Very low battery");
  EXPECT_EQ(text(*warning, "Header"), "Power") << "an absent header leaves the shown one";
  seconds(4 - dt);
  EXPECT_TRUE(warning->IsShowing());
  f.frame(dt);
  EXPECT_FALSE(warning->IsShowing()) << "4 s after the second request";
  EXPECT_FALSE(shown(*warning));
  EXPECT_TRUE(warning->modalObject()->activeSelf()) << "only the animation hides it";
}

TEST_F(NotificationManagerTest, AnotherToastReplacesTheActiveOneAtOnce) {
  manager().displayOrChangeToast("Info", "first", 4);
  manager().displayOrChangeToast("Warning", "second", 4);
  EXPECT_FALSE(info->IsShowing());
  EXPECT_TRUE(warning->IsShowing());
  EXPECT_EQ(stack->child(0), warning->modalObject());

  manager().hideActiveToast();
  EXPECT_FALSE(warning->IsShowing()) << "the active toast is the second one";
  seconds(5);
  EXPECT_FALSE(info->IsShowing()) << "its own timer hid it again, to no effect";
}

TEST_F(NotificationManagerTest, HidingTheActiveToastBeforeAnyOrAfterItsTimerChangesNothing) {
  manager().hideActiveToast();
  manager().displayOrAddToast("Info", "added toasts never become active", 4, false);
  manager().hideActiveToast();
  EXPECT_TRUE(info->IsShowing());

  // This toast does become active, and its 1 s timer hides it within the 2 s that follow. The
  // later hideActiveToast() therefore meets a toast that is already hidden.
  manager().displayOrChangeToast("Warning", "soon gone", 1);
  seconds(2);
  EXPECT_FALSE(warning->IsShowing());
  manager().hideActiveToast();
  EXPECT_FALSE(warning->IsShowing());
  EXPECT_FALSE(shown(*warning));
}

TEST_F(NotificationManagerTest, AddingWhileAToastShowsStacksCopiesThatHideOnTheirOwnTimers) {
  struct Case {
    bool addOnTop;
    // The child index at which the first copy lands: after the two built toasts (2) or before them
    // (0).
    std::size_t copyIndex;
  };
  for (const Case& c : {Case{false, 2}, Case{true, 0}}) {
    SCOPED_TRACE(c.addOnTop);
    // Loads the scene anew, so the second case also starts with two hidden toasts and without the
    // copies of the first.
    SetUp();
    ASSERT_TRUE(manager().displayOrAddToast("Info", "first", 2, c.addOnTop, std::string("One")));
    EXPECT_EQ(stack->childCount(), 2u) << "a hidden toast is reused";
    seconds(1);
    ASSERT_TRUE(manager().displayOrAddToast("Info", "second", 2, c.addOnTop));
    ASSERT_EQ(stack->childCount(), 3u);
    // Fetched before the third toast is added, since with addOnTop another copy would shift this
    // index; the pointer stays right.
    IToast* copy = toastAt(c.copyIndex);
    ASSERT_NE(copy, info);
    EXPECT_EQ(copy->modalObject(), stack->child(c.copyIndex));
    EXPECT_TRUE(copy->IsShowing());
    EXPECT_EQ(text(*copy, "Body"), "second");
    EXPECT_EQ(text(*copy, "Header"), "One") << "copied from the live toast";
    EXPECT_EQ(text(*info, "Body"), "first");

    manager().displayOrAddToast("Info", "third", 2, c.addOnTop);
    EXPECT_EQ(stack->childCount(), 4u) << "the registered toast is copied again";
    // The first toast started at 0 s and the copy at 1 s, each for 2 s. At 2 s the first is hidden
    // and the copy still shows; at 3 s the copy is hidden too.
    seconds(1);
    EXPECT_FALSE(info->IsShowing());
    EXPECT_TRUE(copy->IsShowing());
    seconds(1);
    EXPECT_FALSE(copy->IsShowing());
    EXPECT_EQ(stack->childCount(), 4u) << "copies stay after they hide";
  }
}

TEST_F(NotificationManagerTest, AnEmptyHeaderClearsTheHeaderAndAnAbsentOneKeepsIt) {
  struct Case {
    std::optional<std::string> header;
    const char* shows;
  };
  for (const Case& c : {Case{std::string(""), ""}, Case{std::nullopt, "Before"}, Case{std::string("After"), "After"}}) {
    // Puts the header back each round, because the round with the empty header leaves it cleared.
    manager().displayOrChangeToast("Info", "text", 4, std::string("Before"));
    manager().displayOrAddToast("Info", "text", 4, false, c.header);
    EXPECT_EQ(text(*info, "Header"), "Before") << "a showing toast is copied, not changed";
    // The newest copy is the last child because addOnTop is false. Copies from earlier rounds are
    // still there, so a fixed index would not do.
    IToast& copy = *toastAt(stack->childCount() - 1);
    EXPECT_EQ(text(copy, "Header"), c.shows);
    manager().displayOrChangeToast("Info", "text", 4, c.header);
    EXPECT_EQ(text(*info, "Header"), c.shows);
  }
}

TEST_F(NotificationManagerTest, AnImageIsRefusedAfterTheToastWasActivatedFilledAndMadeActive) {
  auto apple = engine::ui::Sprite::load("pictures/apple.png");
  // The exception comes after part of the work is done: the toast is active and has its texts, but
  // it has not been displayed and no timer runs.
  EXPECT_THROW(manager().displayOrChangeToast("Info", "with a picture", 4, std::string("Fruit"), apple),
               NotImplementedError);
  EXPECT_TRUE(info->modalObject()->activeSelf());
  EXPECT_EQ(text(*info, "Body"), "with a picture");
  EXPECT_EQ(text(*info, "Header"), "Fruit");
  EXPECT_FALSE(info->IsShowing()) << "neither displayed nor timed";
  // Shows that the manager still works after the exception: another toast can take over as the
  // active one and be hidden.
  manager().displayOrChangeToast("Warning", "replaces the active one", 4);
  manager().hideActiveToast();
  EXPECT_FALSE(warning->IsShowing());

  EXPECT_THROW(manager().displayOrAddToast("Info", "again", 4, true, std::nullopt, apple), NotImplementedError);
  EXPECT_FALSE(info->IsShowing());
}

TEST_F(NotificationManagerTest, ADuplicateNameIsLoggedWithTheDialogWordsAndTheFirstEntryWins) {
  loadText(R"({"templates": [{"name": "T", "components": [{"type": "AnimatorToast"}]}, {"name": "Plain"}],
               "objects": [{"name": "N", "components": [{"type": "NotificationManager", "toasts": [
                 {"toastname": "Info", "toastTemplate": "$T"}, {"toastname": "Info", "toastTemplate": "$T"},
                 {"toastname": "Bare", "toastTemplate": "$Plain"}]}]}]})");
  EXPECT_EQ(f.log().lines(),
            (std::vector<std::string>{
                "There are two Modals with this name: Info. The second one will be ignored",
                "NotificationManager on 'N': the toast Bare has no template with an IToast component"}));
  // Of the three entries one child is built: the second "Info" is ignored, and "Bare" has a
  // template without an IToast, so it cannot be shown by name either.
  EXPECT_EQ(find("N").childCount(), 1u);
  EXPECT_FALSE(manager().displayOrChangeToast("Bare", "text", 1));
}

// Counts the hides that reach the toast, which the show parameter alone cannot tell.
struct CountingToast : AnimatorToast {
  int hides = 0;
  using AnimatorToast::hide;
  // The timed hide ends in this override, which is what makes it countable. The using line is
  // needed because declaring hide() here would otherwise conceal the inherited hide(seconds) from
  // callers.
  void hide() override {
    ++hides;
    AnimatorToast::hide();
  }
};

TEST_F(NotificationManagerTest, ATimedHideCalledTwiceHidesOnceAfterTheSecondCall) {
  CountingToast* toast = nullptr;
  f.load([&](Scene& s) { toast = &s.createObject("Toast").addComponent<CountingToast>(); });
  // Drops whatever building the scene logged, so the comparison at the end sees the lines from the
  // calls below.
  f.log().clear();
  toast->display();
  toast->hide(2);
  seconds(1);
  // Replaces the first timer, which would have ended at 2 s. The hide is now due at 3 s: at 2.875
  // s none has come, and 5 s later there is exactly one.
  toast->hide(2);
  seconds(2 - dt);
  EXPECT_EQ(toast->hides, 0);
  EXPECT_TRUE(toast->IsShowing());
  seconds(5);
  EXPECT_EQ(toast->hides, 1);
  EXPECT_FALSE(toast->IsShowing());

  toast->changeModalText(engine::ui::Sprite::load("pictures/apple.png"));
  // The toast was made without an animator or image. One "no anim" line belongs to display() and
  // one to the single hide; the last comes from the picture change.
  EXPECT_EQ(f.log().lines(), (std::vector<std::string>{"CountingToast on 'Toast': no anim set",
                                                       "CountingToast on 'Toast': no anim set",
                                                       "CountingToast on 'Toast': no toastImage set"}));
}

TEST_F(NotificationManagerTest, AShownToastTakesATapAndLeavesAndAHiddenOneLetsThePointerThrough) {
  auto group = [](IToast* toast) { return toast->modalObject()->getComponent<engine::ui::CanvasGroup>(); };
  // The time is far longer than the test runs, so the hide below can come from the tap and not
  // from the timer.
  ASSERT_TRUE(manager().displayOrChangeToast("Info", "Saved", 9999));
  seconds(1);
  EXPECT_TRUE(group(info)->blocksRaycasts());
  click(*info->modalObject()->findChild("Card"));
  EXPECT_FALSE(info->IsShowing()) << "long before its time";
  EXPECT_FALSE(shown(*info));
  EXPECT_FALSE(group(info)->blocksRaycasts()) << "hidden, it takes no more taps";
}

TEST_F(NotificationManagerTest, TheToastsPictureChangesOnlyThroughItsOwnOperation) {
  auto& toast = dynamic_cast<AnimatorToast&>(*info);
  auto apple = engine::ui::Sprite::load("pictures/apple.png");
  // Sets the picture on the toast directly. Handing a picture to the manager's display calls
  // throws instead.
  toast.changeModalText(apple);
  EXPECT_EQ(info->modalObject()->findChild("Card")->findChild("Icon")->getComponent<engine::ui::Image>()->sprite(),
            apple);
}

}  // namespace
}  // namespace DeziDUzadu::dialogs_test
