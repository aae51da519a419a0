/*
 * Checks how menus open, close and lead to one another, with transitions that end only when the
 * test says so. A journal records the start of each transition and the events of the menus, so a
 * test can finish transitions in a chosen order and compare the exact sequence that results. The
 * cases cover which transition reports completion, sequential and overlapping navigation, returns
 * to higher menus, requests that wait for a running navigation, separate scenes, and menus
 * destroyed midway.
 */
#include "ui/foundation/UIMenu.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "tests/ui/foundation/UiSceneFixture.h"
#include "ui/foundation/ReturnController.h"

namespace DeziDUzadu {
namespace {

using engine::KeyCode;
using engine::SceneObject;
using Journal = std::vector<std::string>;

// A transition that the test finishes by hand; each start is noted in the journal as
// "<menu> open|close <length>".
struct ManualTransition : engine::Component, IMenuTransition {
  float seconds = 1;
  // Has to be set before the first start, which writes through it without a check.
  Journal* journal = nullptr;
  // Callbacks of the animations started and not yet finished; several can pile up, and finish runs
  // them in the order of their start.
  std::vector<Action> running;

  float length() const override { return seconds; }
  void openAnimation(Action onFinished) override { start("open", std::move(onFinished)); }
  void closeAnimation(Action onFinished) override { start("close", std::move(onFinished)); }
  void finish() {
    // The list is emptied before the callbacks run, because a callback may start a new animation
    // on this same transition. That one lands in the fresh list and waits for the next finish, and
    // the loop does not walk a vector that is growing.
    for (Action& done : std::exchange(running, {})) done();
  }

 private:
  void start(const char* what, Action onFinished) {
    char length[16];
    // %g drops trailing zeros, so lengths read as "0.25" or "1" in the journal.
    std::snprintf(length, sizeof length, "%g", seconds);
    journal->push_back(object().name() + " " + what + " " + length);
    running.push_back(std::move(onFinished));
  }
};

class UIMenuTest : public UiSceneFixture {
 protected:
  void SetUp() override {
    load([](engine::Scene&) {});
    returns = &f.scene().createObject("Keys").addComponent<ReturnController>();
  }
  // A menu whose transitions (added before it, so that it finds them) last these lengths; its
  // events go into the journal too.
  UIMenu& menu(const std::string& name, std::initializer_list<float> lengths = {1}) {
    SceneObject& o = panel(name);
    for (float seconds : lengths) {
      auto& t = o.addComponent<ManualTransition>();
      t.seconds = seconds;
      t.journal = &journal;
    }
    UIMenu& m = o.addComponent<UIMenu>();
    // The name is copied into the listeners, which outlive the reference passed to this helper.
    m.OnOpen.addListener([this, name] { journal.push_back(name + " OnOpen"); });
    m.OnClose.addListener([this, name] { journal.push_back(name + " OnClose"); });
    return m;
  }
  // The index follows the order of the lengths given to menu(); one that is out of range throws.
  static ManualTransition& transition(UIMenu& m, std::size_t index = 0) {
    std::vector<ManualTransition*> all;
    m.object().getComponents(all);
    return *all.at(index);
  }
  // Finishes every running transition of these menus, in order.
  static void finish(std::initializer_list<UIMenu*> menus) {
    // The order matters: finishing the first menu may start the opening of a later one in the
    // list, which the same call then finishes too. With the two menus reversed, that opening would
    // still be running afterwards.
    for (UIMenu* m : menus) {
      std::vector<ManualTransition*> all;
      m->object().getComponents(all);
      for (ManualTransition* t : all) t->finish();
    }
  }

  Journal journal;
  ReturnController* returns = nullptr;
};

TEST_F(UIMenuTest, AMenuWithoutTransitionsSaysSoDisablesItselfAndDoesNothing) {
  UIMenu& bare = menu("Bare", {});
  UIMenu& other = menu("Other");
  EXPECT_TRUE(f.log().contains("The menu object carries no transition component: Bare"));
  EXPECT_FALSE(bare.enabled());
  EXPECT_EQ(bare.AnimatableToCall(), nullptr);

  // The callbacks passed to a menu without transitions are dropped and not run, so the count has
  // to stay at 0.
  int finished = 0;
  bare.open([&] { ++finished; });
  bare.close([&] { ++finished; });
  bare.openNext(&other);
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(journal.empty()) << "the other menu is not opened either";
  EXPECT_EQ(UIMenu::currentMenu(), nullptr);
}

TEST_F(UIMenuTest, TheOnlyTransitionCarriesCompletion) {
  UIMenu& single = menu("Single", {0.25f});
  // The list holds only the transitions that do not report completion; with a single transition it
  // is empty.
  EXPECT_TRUE(single.animatables.empty());
  EXPECT_EQ(single.AnimatableToCall(), &transition(single));
  int finished = 0;
  single.open([&] { ++finished; });
  EXPECT_EQ(journal, (Journal{"Single open 0.25"}));
  finish({&single});
  EXPECT_EQ(finished, 1);
}

TEST_F(UIMenuTest, AllTransitionsStartTogetherAndTheLongestReportsCompletion) {
  UIMenu& m = menu("Mixed", {0.5f, 2, 1});
  EXPECT_EQ(m.animatables.size(), 2u);
  // Index 1 is the one that lasts 2 seconds. The other two, 0.5 and 1, go into animatables.
  EXPECT_EQ(m.AnimatableToCall(), &transition(m, 1));
  int finished = 0;
  m.close([&] { ++finished; });
  EXPECT_EQ(journal, (Journal{"Mixed close 0.5", "Mixed close 1", "Mixed close 2"})) << "shortest first";
  // Finishing both shorter ones first shows that neither of them reports for the menu.
  transition(m, 0).finish();
  transition(m, 2).finish();
  EXPECT_EQ(finished, 0);
  transition(m, 1).finish();
  EXPECT_EQ(finished, 1);
}

TEST_F(UIMenuTest, OfEquallyLongTransitionsTheLastOnTheObjectCarriesCompletion) {
  UIMenu& m = menu("Even", {1, 1, 0.5f});
  EXPECT_EQ(m.AnimatableToCall(), &transition(m, 1));
}

TEST_F(UIMenuTest, SequentialOpenNextOpensTheNextMenuOnlyOnceThisOneHasClosed) {
  UIMenu& from = menu("From", {0.5f, 1});
  UIMenu& to = menu("To", {2});
  to.sequential = false;  // only the closing menu's choice counts
  from.openNext(&to);
  EXPECT_EQ(UIMenu::currentMenu(), &to) << "current at once";
  EXPECT_EQ(journal, (Journal{"From close 0.5", "From close 1"}));
  journal.clear();
  transition(from, 0).finish();
  EXPECT_TRUE(journal.empty()) << "the shorter close carries no completion";
  transition(from, 1).finish();
  // The completed close first starts the next menu's opening and then raises its own event.
  EXPECT_EQ(journal, (Journal{"To open 2", "From OnClose"}));
  finish({&to});
  EXPECT_EQ(journal, (Journal{"To open 2", "From OnClose", "To OnOpen"}));
}

TEST_F(UIMenuTest, NonSequentialOpenNextAnimatesBothMenusAtOnce) {
  UIMenu& from = menu("From");
  UIMenu& to = menu("To");
  from.sequential = false;
  from.openNext(&to);
  EXPECT_EQ(UIMenu::currentMenu(), &to);
  EXPECT_EQ(journal, (Journal{"From close 1", "To open 1"}));
  finish({&to});
  finish({&from});
  EXPECT_EQ(journal, (Journal{"From close 1", "To open 1", "To OnOpen", "From OnClose"}))
      << "each event comes when its own menu is done";
}

TEST_F(UIMenuTest, OpenNextWithoutATargetSaysSoAndDoesNothing) {
  UIMenu& from = menu("From");
  from.openNext(nullptr);
  EXPECT_TRUE(f.log().contains("UIMenu on 'From': openNext needs the menu to open"));
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(UIMenu::currentMenu(), nullptr);
}

TEST_F(UIMenuTest, ReturnsClimbTheHigherMenusOnePerEscapePress) {
  UIMenu& top = menu("Top");
  UIMenu& middle = menu("Middle");
  UIMenu& leaf = menu("Leaf");
  // The chain runs from Leaf over Middle to Top. The step from Top straight to Leaf leaves Middle
  // out, yet the return has to stop there, as it follows higerMenu and not the path taken.
  middle.higerMenu = &top;
  leaf.higerMenu = &middle;

  ASSERT_EQ(UIMenu::currentMenu(), nullptr);
  tap(KeyCode::Escape);
  EXPECT_TRUE(journal.empty()) << "no return before the first openNext";

  top.openNext(&leaf);
  finish({&top, &leaf});
  journal.clear();
  f.engine().input().pressKey(KeyCode::Escape);
  frames(5);
  EXPECT_EQ(UIMenu::currentMenu(), &middle) << "held down, it returns once";
  EXPECT_EQ(journal, (Journal{"Leaf close 1"}));
  f.engine().input().releaseKey(KeyCode::Escape);
  frames(1);
  // Leaf's close ends and starts Middle's opening, which ends as well, so the next press finds no
  // navigation running.
  finish({&leaf, &middle});

  tap(KeyCode::Escape);
  EXPECT_EQ(UIMenu::currentMenu(), &top);
  finish({&middle, &top});
  journal.clear();
  tap(KeyCode::Escape);
  EXPECT_EQ(UIMenu::currentMenu(), &top) << "the top menu has nowhere to return to";
  EXPECT_TRUE(journal.empty());
}

TEST_F(UIMenuTest, AnotherReturnKeyTakesThePlaceOfEscape) {
  UIMenu& top = menu("Top");
  UIMenu& leaf = menu("Leaf");
  leaf.higerMenu = &top;
  top.openNext(&leaf);
  finish({&top, &leaf});
  returns->returnKey = KeyCode::Backspace;
  tap(KeyCode::Escape);
  EXPECT_EQ(UIMenu::currentMenu(), &leaf);
  tap(KeyCode::Backspace);
  EXPECT_EQ(UIMenu::currentMenu(), &top);
}

TEST_F(UIMenuTest, TheReturnForButtonsStartsFromTheCurrentMenuWhereverItIsCalled) {
  UIMenu& top = menu("Top");
  UIMenu& leaf = menu("Leaf");
  UIMenu& elsewhere = menu("Elsewhere");
  leaf.higerMenu = &top;
  // A return that started from Elsewhere would lead to Leaf; one that starts from the current
  // menu, Leaf, leads to Top.
  elsewhere.higerMenu = &leaf;
  top.openNext(&leaf);
  finish({&top, &leaf});
  elsewhere.returnToHigherMenuInstanceMethod();
  EXPECT_EQ(UIMenu::currentMenu(), &top);
}

TEST_F(UIMenuTest, RequestsDuringARunningNavigationWaitAndRunInTurn) {
  UIMenu& home = menu("Home");
  UIMenu& settings = menu("Settings");
  UIMenu& shop = menu("Shop");
  shop.higerMenu = &settings;
  settings.higerMenu = &home;
  home.openNext(&settings);
  // Although it is called on Home, the menu that closes for it in the end is Settings, as the
  // journal shows below.
  home.openNext(&shop);  // runs from the menu current by then: Settings
  tap(KeyCode::Escape);  // returns from where the waiting request leads: Shop, to Settings
  EXPECT_EQ(UIMenu::currentMenu(), &settings) << "the requests wait";
  // destinationMenu looks past the waiting requests to where the last one ends, while currentMenu
  // stays with the navigation now running.
  EXPECT_EQ(UIMenu::destinationMenu(), &settings) << "Settings, Shop, then Settings again";
  EXPECT_EQ(journal, (Journal{"Home close 1"}));
  // Ends Home's close, which starts the opening of Settings; the navigation is over only when that
  // has ended too.
  finish({&home});
  finish({&settings});
  EXPECT_EQ(journal, (Journal{"Home close 1", "Settings open 1", "Home OnClose", "Settings OnOpen", "Settings close 1"}))
      << "the first waiting request starts once Settings has opened";
  EXPECT_EQ(UIMenu::currentMenu(), &shop);
  finish({&settings});
  finish({&shop});
  EXPECT_EQ(journal.back(), "Shop close 1") << "then the return";
  EXPECT_EQ(UIMenu::currentMenu(), &settings);
  finish({&shop});
  finish({&settings});
  EXPECT_EQ(journal.back(), "Settings OnOpen");

  // Both need the flag: Settings closes in the first navigation and Home in the waiting one, and
  // each closing menu decides for itself whether the next one waits.
  home.sequential = false;
  settings.sequential = false;
  journal.clear();
  settings.openNext(&home);
  settings.openNext(&shop);  // from Home
  finish({&home});
  EXPECT_EQ(journal, (Journal{"Settings close 1", "Home open 1", "Home OnOpen"})) << "the close is still running";
  finish({&settings});
  EXPECT_EQ(journal, (Journal{"Settings close 1", "Home open 1", "Home OnOpen", "Settings OnClose", "Home close 1",
                              "Shop open 1"}))
      << "both are done: the waiting request runs";
  EXPECT_EQ(UIMenu::currentMenu(), &shop);
}

TEST_F(UIMenuTest, QuickReturnsClimbOneMenuEachThoughTheFirstIsStillRunning) {
  UIMenu& top = menu("Top");
  UIMenu& upper = menu("Upper");
  UIMenu& lower = menu("Lower");
  UIMenu& leaf = menu("Leaf");
  upper.higerMenu = &top;
  lower.higerMenu = &upper;
  leaf.higerMenu = &lower;
  int nothingLeft = 0;
  returns->onNothingToReturnTo.addListener([&] { ++nothingLeft; });
  top.openNext(&leaf);
  finish({&top, &leaf});
  // No transition is finished between the presses, so the first return runs and the other two
  // wait. Each is reckoned from the latest destination: Lower, then Upper, then Top.
  for (int press = 0; press < 3; ++press) tap(KeyCode::Escape);
  EXPECT_EQ(UIMenu::destinationMenu(), &top);
  EXPECT_EQ(nothingLeft, 0);
  // Each round ends one close and the opening it starts, and then the next waiting return begins
  // its close, so three rounds are enough for three returns; further rounds find nothing to
  // finish.
  for (int i = 0; i < 6; ++i) finish({&leaf, &lower, &upper, &top});
  EXPECT_EQ(UIMenu::currentMenu(), &top) << "three presses, three menus up";
  tap(KeyCode::Escape);
  EXPECT_EQ(nothingLeft, 1) << "a fourth press finds nothing above";
}

// The navigation lives in the scene: another engine's menus, navigating meanwhile, change
// nothing of this one's.
TEST_F(UIMenuTest, EachScenesMenusNavigateOnTheirOwn) {
  UIMenu& home = menu("Home");
  UIMenu& settings = menu("Settings");
  // From here on the second engine is the current one, and the static queries of UIMenu answer for
  // its scene.
  ui_test::UiFixture other;
  UIMenu *near = nullptr, *far = nullptr;
  other.load([&](engine::Scene& s) {
    for (UIMenu** m : {&near, &far}) {
      SceneObject& o = s.createObject(m == &near ? "Near" : "Far", other.canvas);
      o.makeRect();
      // Both scenes write to one journal, which makes the order between them visible. Near and Far
      // get no event listeners, so only their starts appear.
      o.addComponent<ManualTransition>().journal = &journal;
      *m = &o.addComponent<UIMenu>();
    }
  });
  near->openNext(far);
  home.openNext(&settings);
  // Called while the other engine is current, the request still joins the navigation of Home's own
  // scene.
  home.openNext(&home);  // waits for this scene's navigation only
  {
    // Makes the first engine current for this block only, so that the static queries speak of its
    // menus.
    engine::CurrentEngine here(f.engine());
    EXPECT_EQ(UIMenu::currentMenu(), &settings);
    EXPECT_EQ(UIMenu::destinationMenu(), &home);
  }
  EXPECT_EQ(UIMenu::currentMenu(), far);
  EXPECT_EQ(UIMenu::destinationMenu(), far);
  // Far has nothing to finish yet when its turn comes; the end of Near's close then starts Far's
  // opening, which is left running.
  finish({far, near});
  EXPECT_EQ(journal, (Journal{"Near close 1", "Home close 1", "Far open 1"}))
      << "the other's navigation ending starts no request of this one";
}

TEST_F(UIMenuTest, ACurrentMenuThatWasDestroyedCountsAsNone) {
  UIMenu& top = menu("Top");
  UIMenu& leaf = menu("Leaf");
  leaf.higerMenu = &top;
  top.openNext(&leaf);
  finish({&top, &leaf});
  journal.clear();
  f.scene().destroy(leaf.object());
  frames(1);
  EXPECT_EQ(UIMenu::currentMenu(), nullptr);
  // The destroyed menu had a higher one, but with no current menu left there is nowhere to start a
  // return from.
  tap(KeyCode::Escape);
  EXPECT_TRUE(journal.empty());
}

TEST_F(UIMenuTest, EventsOfAMenuDestroyedBeforeItsTransitionsEndAreDropped) {
  UIMenu& from = menu("From");
  UIMenu& to = menu("To");
  from.openNext(&to);
  ManualTransition& closing = transition(from);
  f.scene().destroy(to.object());
  frames(1);
  // A completion can come after its menus are gone (scheduler tasks live elsewhere); it
  // must not touch them then.
  std::vector<IMenuTransition::Action> pending = std::exchange(closing.running, {});
  f.scene().destroy(from.object());
  frames(1);
  for (IMenuTransition::Action& done : pending) done();
  // The late completion neither opens To nor raises the closing event of From.
  EXPECT_EQ(journal, (Journal{"From close 1"}));
}

}  // namespace
}  // namespace DeziDUzadu
