#include "ui/foundation/UIMenu.h"

#include <algorithm>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"

namespace DeziDUzadu {

void UIMenu::describe(engine::scene::TypeBuilder<UIMenu>& t) {
  t.field("sequential", &UIMenu::sequential);
  t.field("OnOpen", &UIMenu::OnOpen);
  t.field("OnClose", &UIMenu::OnClose);
  t.field("higerMenu", &UIMenu::higerMenu);
  t.method("openNext", &UIMenu::openNext);
  t.method("returnToHigherMenuInstanceMethod", &UIMenu::returnToHigherMenuInstanceMethod);
}

void UIMenu::onCreate() {
  std::vector<IMenuTransition*> found;
  object().getComponents(found);
  if (found.empty()) {
    engine::log("The menu object carries no transition component: " + object().name());
    setEnabled(false);
    return;
  }
  // Stable, so that of equally long transitions the last on the object carries completion.
  std::stable_sort(found.begin(), found.end(),
                   [](const IMenuTransition* a, const IMenuTransition* b) { return a->length() < b->length(); });
  // With lengths 0.5, 0.2 and 0.5 the sorted order is second, first, third, so the third carries
  // completion; it leaves the list so that it is not started twice.
  animatableToCall.reset(found.back());
  found.pop_back();
  animatables.assign(found.begin(), found.end());
}

void UIMenu::open(Action onFinished) { startTransitions(&IMenuTransition::openAnimation, std::move(onFinished)); }

void UIMenu::close(Action onFinished) { startTransitions(&IMenuTransition::closeAnimation, std::move(onFinished)); }

void UIMenu::startTransitions(Start start, Action onFinished) {
  IMenuTransition* carrier = animatableToCall.get();
  if (!carrier) return;
  for (const engine::Ref<IMenuTransition>& transition : animatables)
    if (transition) (transition.get()->*start)([] {});
  (carrier->*start)(std::move(onFinished));
}

UIMenu::Navigation& UIMenu::current() { return engine::Engine::current().scene().context<Navigation>(); }

UIMenu::Navigation& UIMenu::navigation() const { return object().scene().context<Navigation>(); }

void UIMenu::openNext(UIMenu* next) {
  if (!animatableToCall) return;
  if (!next) {
    engine::log("UIMenu on '" + object().name() + "': openNext needs the menu to open");
    return;
  }
  if (!next->animatableToCall) return;  // it said so when it was created
  Navigation& state = navigation();
  if (state.running()) {
    state.waitingTargets.emplace_back(next);
    return;
  }
  // Left by a navigation that never ended (its menu was destroyed): they lead nowhere.
  state.waitingTargets.clear();
  navigate(next);
}

void UIMenu::navigate(UIMenu* next) {
  Navigation& state = navigation();
  const unsigned number = ++state.count;
  state.navigatingTo.reset(next);
  // Before any transition starts: one that completes at once may run the waiting requests.
  state.currentMenu.reset(next);
  // The callbacks may run after either menu is gone, never after their scene (its routines end
  // with it), so its navigation outlives them.
  engine::Ref<UIMenu> self(this), target(next);
  auto raiseOpened = [&state, target, number] {
    if (target) target->OnOpen.invoke();
    finishStep(state, number);
  };
  if (sequential) {
    state.unfinishedSteps = 1;
    close([self, target, raiseOpened] {
      if (target) target->open(raiseOpened);
      if (self) self->OnClose.invoke();
    });
  } else {
    state.unfinishedSteps = 2;
    close([&state, self, number] {
      if (self) self->OnClose.invoke();
      finishStep(state, number);
    });
    next->open(raiseOpened);
  }
}

void UIMenu::finishStep(Navigation& state, unsigned number) {
  if (number != state.count || --state.unfinishedSteps > 0) return;
  state.navigatingTo.reset();
  // Requests whose menu has gone, or that lead where navigation already is, have nothing to do.
  while (!state.waitingTargets.empty() && !state.running()) {
    UIMenu* to = state.waitingTargets.front().get();
    state.waitingTargets.erase(state.waitingTargets.begin());
    UIMenu* from = state.currentMenu.get();
    if (from && to && from != to) from->navigate(to);
  }
}

UIMenu* UIMenu::currentMenu() { return current().currentMenu.get(); }

UIMenu* UIMenu::destinationMenu() {
  const Navigation& state = current();
  if (!state.running()) return state.currentMenu.get();
  for (auto waiting = state.waitingTargets.rbegin(); waiting != state.waitingTargets.rend(); ++waiting)
    if (*waiting) return waiting->get();
  return state.currentMenu.get();
}

void UIMenu::returnToHigherMenu() {
  UIMenu* from = destinationMenu();
  if (from && from->higerMenu) from->openNext(from->higerMenu.get());
}

void UIMenu::returnToHigherMenuInstanceMethod() { returnToHigherMenu(); }

}  // namespace DeziDUzadu
