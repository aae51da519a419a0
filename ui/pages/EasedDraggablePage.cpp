/*
 * Replaces the jumps of DraggablePage with tweens, while the decision at the end of a drag stays
 * in the base class. Leaving needs only an end point, entering needs both ends. Without the pager
 * or a needed reference position no movement starts.
 */
#include "ui/pages/EasedDraggablePage.h"

#include <optional>

#include "platform/core/Transform.h"
#include "platform/scene/Registry.h"
#include "tween/Shortcuts.h"

namespace DeziDUzadu {

using Place = PageController::Place;

void EasedDraggablePage::describe(engine::scene::TypeBuilder<EasedDraggablePage>& t) {
  t.base<DraggablePage>();
  t.field("easing", &EasedDraggablePage::easing);
  t.field("cgroup", &EasedDraggablePage::cgroup);
  t.field("animationLength", &EasedDraggablePage::animationLength);
}

void EasedDraggablePage::leaveDownOrLeft() { leaveTowards(Place::LeftOrDown); }

void EasedDraggablePage::leaveUpOrRight() { leaveTowards(Place::RightOrUp); }

void EasedDraggablePage::enterDownOrLeft() { enterFrom(Place::LeftOrDown); }

void EasedDraggablePage::enterUpOrRight() { enterFrom(Place::RightOrUp); }

void EasedDraggablePage::returnToPrevious([[maybe_unused]] engine::Vec2 oldPosition) {
  // The target is the middle and not the drag's start, so a page grabbed while still moving also
  // comes to rest in the middle.
  if (std::optional<engine::Vec3> middle = PageController::positionFor(controller, Place::Active, *this))
    easeBack(cgroup, *middle, animationLength, easing);
}

void EasedDraggablePage::leaveTowards(Place place) {
  if (std::optional<engine::Vec3> target = PageController::positionFor(controller, place, *this))
    ExtensionMethods::MoveTo(transform(), *target, animationLength, easing);
}

void EasedDraggablePage::enterFrom(Place place) {
  // The warp matters for skipped pages: after a change from page 0 straight to 2, page 1 still
  // stands on the right or up side, yet a change down brings it in from the left or down.
  if (std::optional<PageController::Path> path = PageController::pathFor(controller, place, Place::Active, *this))
    ExtensionMethods::WarpAndMoveTo(transform(), path->from, path->to, animationLength, easing);
}

}  // namespace DeziDUzadu
