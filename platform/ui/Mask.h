// Clips the children to the rectangle of the graphic on the same object. With the mask
// graphic hidden, the graphic still defines the clip and still stops pointer rays.
#pragma once

#include "platform/scene/Describe.h"
#include "platform/ui/UiBehaviour.h"

namespace engine::ui {

class Mask : public UiBehaviour {
 public:
  static void describe(engine::scene::TypeBuilder<Mask>& t);
  Mask() : UiBehaviour(UiRole::Mask) {}

  bool showMaskGraphic() const { return showMaskGraphic_; }
  void setShowMaskGraphic(bool show) { showMaskGraphic_ = show; }

 private:
  bool showMaskGraphic_ = true;
};

}  // namespace engine::ui
