/*
 * Turns the end of a drag into a request to the pager and moves the page by setting its position
 * directly. onCreate looks up both rectangles and the camera once for the bounds check. After a
 * release outside, the request goes up the hierarchy, and the pager answers by calling the pages'
 * leave and enter methods, which end in jumpTo.
 */
#include "ui/pages/DraggablePage.h"

#include <optional>

#include "platform/core/Hierarchy.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/scene/Registry.h"

namespace DeziDUzadu {

using Place = PageController::Place;

void DraggablePage::describe(engine::scene::TypeBuilder<DraggablePage>& t) {
  t.base<Swipable>();
  t.field("controller", &DraggablePage::controller);
  t.field("OnActivation", &DraggablePage::OnActivation);
  t.field("OnDeactivation", &DraggablePage::OnDeactivation);
}

void DraggablePage::onCreate() {
  pageRect.reset(rectTransform());
  controllerRect.reset(controller ? controller->rectTransform() : nullptr);
  // Canvases here draw in screen space and carry no camera of their own, so the page looks
  // through the main camera (none: rectangles are seen straight on).
  cam.reset(engine::Camera::main());
}

void DraggablePage::leaveUpOrRight() { jumpTo(Place::RightOrUp); }

void DraggablePage::leaveDownOrLeft() { jumpTo(Place::LeftOrDown); }

// A jump shows no starting side, so both enter methods and the return share one target.
void DraggablePage::enterUpOrRight() { jumpTo(Place::Active); }

void DraggablePage::enterDownOrLeft() { jumpTo(Place::Active); }

void DraggablePage::returnToMiddle() { jumpTo(Place::Active); }

void DraggablePage::onEndDrag([[maybe_unused]] engine::ui::PointerEventData& eventData) {
  if (!boundsCheck()) {
    returnToPrevious(previousPosition);
    return;
  }
  const engine::Vec3 now = transform().position();
  // Horizontally, a start at x 100 and a release at 130 ask for the next page, a release at 70 for
  // the previous one.
  askForPage(vertical ? previousPosition.y < now.y : previousPosition.x < now.x);
}

bool DraggablePage::boundsCheck() { return MBoundsCheckImpl::checkOutsideBounds(*this, pageRect, controllerRect, cam); }

void DraggablePage::askForPage(bool upOrRight) {
  engine::executeUp<IChangePage>(&object(), [&](IChangePage& pager) {
    // At the first or last page nothing else would move the page away from where it was dropped.
    if (!(upOrRight ? pager.changeUp() : pager.changeDown())) returnToMiddle();
  });
}

void DraggablePage::jumpTo(Place place) {
  if (std::optional<engine::Vec3> position = PageController::positionFor(controller, place, *this))
    transform().setPosition(*position);
}

}  // namespace DeziDUzadu
