// Holds one named palette colour for a scene to show; it does nothing itself.
#pragma once

#include "platform/core/Component.h"
#include "ui/text/DisplayablePaletteColor.h"

namespace DeziDUzadu {

class ColorTest : public engine::Component {
 public:
  DisplayablePaletteColor PaletteColor;
};

}  // namespace DeziDUzadu
