// ContentSizeFitter: sizing its own rectangle from the layout sizes of its object.
#include "platform/ui/ContentSizeFitter.h"

#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"
#include "platform/ui/detail/LayoutRebuilder.h"
#include "platform/ui/detail/LayoutUtility.h"

namespace engine::ui {

// Resizes the object's rectangle to its min or preferred layout size, one axis at a time. A
// changed mode, enabling, disabling and an outside resize only mark the rectangle for a layout
// rebuild. The size itself is written in fit, reached through setLayoutHorizontal for axis 0 and
// setLayoutVertical for axis 1.
void ContentSizeFitter::change(int axis, FitMode mode) {
  if (fit_[axis] == mode) return;
  fit_[axis] = mode;
  markDirty();
}

void ContentSizeFitter::markDirty() {
  if (RectTransform* rect = rectTransform(); rect && object().activeInHierarchy()) markLayoutForRebuild(*rect);
}

void ContentSizeFitter::fit(int axis) {
  RectTransform* rect = rectTransform();
  if (!rect || fit_[axis] == FitMode::Unconstrained) return;
  float size =
      fit_[axis] == FitMode::MinSize ? LayoutUtility::minSize(*rect, axis) : LayoutUtility::preferredSize(*rect, axis);
  Axis along = axis == 0 ? Axis::Horizontal : Axis::Vertical;
  float current = axis == 0 ? rect->rect().width : rect->rect().height;
  // A resize can come back through onRectDimensionsChanged as another rebuild request, so a size
  // that already fits is not written; otherwise one layout pass could keep asking for the next.
  if (current != size) rect->setSizeWithCurrentAnchors(along, size);
}

}  // namespace engine::ui

using engine::ui::ContentSizeFitter;

void ContentSizeFitter::describe(engine::scene::TypeBuilder<ContentSizeFitter>& t) {
  engine::scene::registerEnum<ContentSizeFitter::FitMode>("ContentSizeFitter.FitMode",
                                                          {{"Unconstrained", 0}, {"MinSize", 1}, {"PreferredSize", 2}});
  t.property("horizontalFit", &ContentSizeFitter::horizontalFit, &ContentSizeFitter::setHorizontalFit);
  t.property("verticalFit", &ContentSizeFitter::verticalFit, &ContentSizeFitter::setVerticalFit);
}
