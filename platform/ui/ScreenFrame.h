// Keeps a rectangle to a part of the screen whatever the screen's shape: its safe area, which
// nothing of the device covers (a notch, rounded corners, a home bar), narrowed to a centred
// column of `widestAspect` when the screen is wider than that. The parent must cover the whole
// screen (a root canvas, or a child stretched over one): the frame's anchors are fractions of it.
#pragma once

#include "platform/scene/Describe.h"
#include "platform/ui/UiBehaviour.h"

namespace engine::ui {

class ScreenFrame : public UiBehaviour {
 public:
  static void describe(engine::scene::TypeBuilder<ScreenFrame>& t);
  bool keepToSafeArea = true;
  float widestAspect = 0;  // width over height; 0: as wide as the screen allows

  void onEnable() override { fit(); }
  // Before the layout phase, which places the children in the frame's new rectangle.
  void onLateUpdate() override { fit(); }

 private:
  void fit();
};

}  // namespace engine::ui
