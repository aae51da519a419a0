// A mixin for components that ask whether a rectangle has left a container on the screen: the
// marker interface, and the stateless helpers that implementers call with themselves first.
//
//   class Page : public engine::Component, public MBoundsCheck { ... };
//   if (MBoundsCheckImpl::checkOutsideBounds(*this, rectTransform(), pager->rectTransform(), cam)) ...
#pragma once

#include "platform/core/Camera.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Ref.h"

namespace DeziDUzadu {

class MBoundsCheck {
 public:
  virtual ~MBoundsCheck() = default;
};

class MBoundsCheckImpl {
 public:
  MBoundsCheckImpl() = delete;

  // True when at least one corner of `rect` lies outside `containerRect` on the screen, so a
  // rectangle that is only partly visible counts as outside. An empty `cam` means the scene's main
  // camera (none: the rectangles are seen straight on). A missing rectangle logs and gives false.
  [[nodiscard]]
  static bool checkOutsideBounds(const MBoundsCheck& mixinImplementer, engine::Ref<engine::RectTransform> rect,
                                 engine::Ref<engine::RectTransform> containerRect, engine::Ref<engine::Camera> cam);
};

}  // namespace DeziDUzadu
