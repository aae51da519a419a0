/*
 * Projects the world corners of one rectangle to screen points and tests them against the
 * container, stopping at the first that falls outside.
 */
#include "ui/foundation/MBoundsCheck.h"

#include "platform/core/Log.h"
#include "platform/ui/RectTransformUtility.h"

namespace DeziDUzadu {

bool MBoundsCheckImpl::checkOutsideBounds([[maybe_unused]] const MBoundsCheck& mixinImplementer,
                                          engine::Ref<engine::RectTransform> rect,
                                          engine::Ref<engine::RectTransform> containerRect,
                                          engine::Ref<engine::Camera> cam) {
  if (!rect || !containerRect) {
    engine::log("checkOutsideBounds: the rectangle or its container is missing");
    return false;
  }
  // May still be null, when no camera is given and there is no main one; both utility calls get
  // the same pointer, so corner and container are compared in one view.
  const engine::Camera* camera = cam ? cam.get() : engine::Camera::main();
  for (const engine::Vec3& corner : rect->worldCorners()) {
    const engine::Vec2 screen = engine::ui::RectTransformUtility::worldToScreenPoint(camera, corner);
    if (!engine::ui::RectTransformUtility::rectangleContainsScreenPoint(*containerRect, screen, camera)) return true;
  }
  return false;
}

}  // namespace DeziDUzadu
