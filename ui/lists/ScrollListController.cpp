/*
 * Extends the recording of a selection with scrolling: the announced element is stored, optionally
 * tested against the scroll view's bounds, and then handed to the scroll controller to be centred.
 * The test reads the stored element, so the steps depend on their order.
 */
#include "ui/lists/ScrollListController.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"

namespace DeziDUzadu {

void ScrollListController::elementSelected(ListElement& elem) {
  // Must come before the bounds check, which would otherwise judge the previously selected
  // element.
  currentlySelected = &elem;
  if (onlyScrollWhenOutOfBounds && !selectedOutsideBounds()) return;
  if (ScrollRectController* scroller = scrollController.get()) scroller->centerOn(elem.rectTransform());
  else engine::log("ScrollListController on '" + object().name() + "': no scrollController to scroll with");
}

bool ScrollListController::selectedOutsideBounds() const {
  ListElement* selected = currentlySelected.get();
  ScrollRectController* scroller = scrollController.get();
  // Each link may be unset; the check then receives a null rectangle instead of this code
  // following a null pointer.
  engine::ui::ScrollRect* view = scroller ? scroller->scrollRect.get() : nullptr;
  return MBoundsCheckImpl::checkOutsideBounds(*this, selected ? selected->rectTransform() : nullptr,
                                              view ? view->rectTransform() : nullptr, nullptr);
}

void ScrollListController::describe(engine::scene::TypeBuilder<ScrollListController>& t) {
  t.base<ListController>();
  t.field("onlyScrollWhenOutOfBounds", &ScrollListController::onlyScrollWhenOutOfBounds);
  t.field("scrollController", &ScrollListController::scrollController);
}

}  // namespace DeziDUzadu
