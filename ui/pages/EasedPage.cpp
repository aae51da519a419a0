/*
 * Slides a page between the pager's reference positions and marks the pager as blocked for the
 * length of the outgoing slide. The pager calls leave on the old page before enter on the new one,
 * so the flag is set before the new page starts to slide in.
 */
#include "ui/pages/EasedPage.h"

#include <optional>

#include "platform/core/Transform.h"
#include "platform/scene/Registry.h"
#include "tween/Shortcuts.h"

namespace DeziDUzadu {

using Place = PageController::Place;

void EasedPage::describe(engine::scene::TypeBuilder<EasedPage>& t) {
  t.field("controller", &EasedPage::controller);
  t.field("animationLength", &EasedPage::animationLength);
  t.field("easing", &EasedPage::easing);
  t.field("OnActivation", &EasedPage::OnActivation);
  t.field("OnDeactivation", &EasedPage::OnDeactivation);
}

void EasedPage::slideOut(Place towards) {
  std::optional<PageController::Path> path = PageController::pathFor(controller, Place::Active, towards, *this);
  // Only the end of a slide clears Blocked here, so without a path the flag must stay untouched.
  if (!path) return;
  // Set before the slide starts: a slide of no length completes inside the call.
  controller->Blocked = true;
  ExtensionMethods::WarpAndMoveTo(transform(), path->from, path->to, animationLength, easing, false,
                                  Tween::TweenRepeat::Once, [pager = controller] {
                                    // The pager may be destroyed before the slide ends, so the
                                    // callback keeps its own reference and checks it.
                                    if (pager) pager->Blocked = false;
                                  });
}

void EasedPage::slideIn(Place from) {
  if (std::optional<PageController::Path> path = PageController::pathFor(controller, from, Place::Active, *this))
    ExtensionMethods::WarpAndMoveTo(transform(), path->from, path->to, animationLength, easing);
}

}  // namespace DeziDUzadu
