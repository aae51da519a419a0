// A screen of the user interface, opened and closed by the transitions on its own object: all of
// them start together and the longest one reports completion. Navigation goes from menu to menu
// with openNext; a return follows the fixed higerMenu links up from the current menu, whatever
// way the user came.
//
// A navigation runs from its openNext until the menus it closes and opens have finished. Requests
// made meanwhile (taps, returns) wait in turn, not started on top: once the running one is over,
// the menu current by then goes to the first waiting one, and so on, so exactly one menu ends
// current and drawn. A return starts from the menu that the waiting requests lead to, so three
// quick returns climb three menus.
//
//   settings.openNext(&mainMenu);  // closes the settings, then opens the main menu
//   UIMenu::returnToHigherMenu();  // from the current menu to its higher menu
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"
#include "platform/scene/Describe.h"
#include "ui/foundation/IMenuTransition.h"

namespace DeziDUzadu {

class UIMenu : public engine::Component {
 public:
  static void describe(engine::scene::TypeBuilder<UIMenu>& t);
  using Action = IMenuTransition::Action;

  // In openNext: close first and open the next menu once the close is over, or both at once.
  bool sequential = true;
  // Raised when this menu has finished opening, or has been closed, through openNext.
  engine::SceneEvent<> OnOpen;
  engine::SceneEvent<> OnClose;
  // The transitions besides the longest one; fixed when the menu is created.
  std::vector<engine::Ref<IMenuTransition>> animatables;

 private:
  engine::Ref<IMenuTransition> animatableToCall;

 public:
  // Where a return from this menu leads; may be empty.
  engine::Ref<UIMenu> higerMenu;

  // The transition that carries completion: the longest, and of equally long ones the last on
  // the object. Empty when the menu found no transition.
  IMenuTransition* AnimatableToCall() const { return animatableToCall.get(); }
  // The menu that the last openNext went to; empty before the first one and once it is destroyed.
  [[nodiscard]] static UIMenu* currentMenu();
  // The menu that navigation ends on once the waiting requests have run: the last one asked
  // for, else the current menu.
  [[nodiscard]] static UIMenu* destinationMenu();

  void onCreate() override;

  // Start every transition; `onFinished` runs when the longest is over. Neither raises an event
  // nor changes the current menu. On a menu without transitions they do nothing.
  void open(Action onFinished);
  void close(Action onFinished);
  // Closes this menu and opens `next`, which becomes the current menu at once; while another
  // navigation runs, the request waits its turn. A `next` without transitions is not opened.
  void openNext(UIMenu* next);

  // From the destination menu to its higher menu, if both exist.
  static void returnToHigherMenu();
  // The same, for buttons; the menu it is called on plays no part.
  void returnToHigherMenuInstanceMethod();

 private:
  using Start = void (IMenuTransition::*)(Action onFinished);
  void startTransitions(Start start, Action onFinished);
  // Closes this menu and opens `next` (both with transitions), now.
  void navigate(UIMenu* next);

  // What the menus of one scene share, kept in the scene: the current menu, the navigation
  // running and the requests waiting for it.
  struct Navigation {
    engine::Ref<UIMenu> currentMenu;
    engine::Ref<UIMenu> navigatingTo;
    unsigned count = 0;  // tells the steps of a stale navigation apart
    int unfinishedSteps = 0;
    std::vector<engine::Ref<UIMenu>> waitingTargets;  // in the order asked
    // A navigation whose target was destroyed is over.
    bool running() const { return navigatingTo && unfinishedSteps > 0; }
  };
  // The navigation of the scene whose frame runs, for the static calls; a menu uses its own scene's.
  [[nodiscard]] static Navigation& current();
  Navigation& navigation() const;

  // One step of navigation `number` is over; after the last, the first waiting request runs.
  static void finishStep(Navigation& state, unsigned number);
};

}  // namespace DeziDUzadu
