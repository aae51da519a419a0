// Converting the pointer's position into a rectangle's local space.
#include "platform/ui/PointerEventData.h"

#include "platform/ui/RectTransformUtility.h"

namespace engine::ui {

bool PointerEventData::localPosition(const RectTransform& rect, Vec2& local) const {
  return RectTransformUtility::screenPointToLocalPointInRectangle(rect, position, nullptr, local);
}

}  // namespace engine::ui
