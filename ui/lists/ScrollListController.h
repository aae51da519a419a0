// A list inside a scroll view: a newly selected element is centred in the view, by default only
// when it is not fully visible within the scroll view's own rectangle.
#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Describe.h"
#include "ui/lists/ListController.h"
#include "ui/foundation/MBoundsCheck.h"
#include "ui/lists/ScrollRectController.h"

namespace DeziDUzadu {

class ScrollListController : public ListController, public MBoundsCheck {
 public:
  static void describe(engine::scene::TypeBuilder<ScrollListController>& t);
  void elementSelected(ListElement& elem) override;

 private:
  // Whether a corner of the selected element lies outside the scroll view's rectangle.
  bool selectedOutsideBounds() const;

  bool onlyScrollWhenOutOfBounds = true;
  engine::Ref<ScrollRectController> scrollController;
};

}  // namespace DeziDUzadu
