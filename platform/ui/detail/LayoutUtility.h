// The layout sizes of a rectangle, combined from all the live layout elements on its object:
// per size, the highest priority that sets it (not negative) decides, the largest value among
// equals. Preferred is never below min. Axis 0 is horizontal, 1 vertical.
#pragma once

#include "platform/core/RectTransform.h"

namespace engine::ui::LayoutUtility {

float minSize(const RectTransform& rect, int axis);
float preferredSize(const RectTransform& rect, int axis);
float flexibleSize(const RectTransform& rect, int axis);
// Whether an element on the object takes it out of its parent's layout.
bool ignoresLayout(const RectTransform& rect);

}  // namespace engine::ui::LayoutUtility
