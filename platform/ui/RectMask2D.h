// Clips the children to this object's rectangle; needs no graphic.
#pragma once

#include "platform/ui/UiBehaviour.h"

namespace engine::ui {

class RectMask2D : public UiBehaviour {
 public:
  RectMask2D() : UiBehaviour(UiRole::RectMask2D) {}
};

}  // namespace engine::ui
