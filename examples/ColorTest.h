// Holds one named palette colour for a scene to show; it does nothing itself.
#pragma once

#include "platform/core/Component.h"
#include "platform/scene/Describe.h"
#include "ui/text/DisplayablePaletteColor.h"

namespace DeziDUzadu {

class ColorTest : public engine::Component {
 public:
  static void describe(engine::scene::TypeBuilder<ColorTest>& t);
  DisplayablePaletteColor PaletteColor;
};

}  // namespace DeziDUzadu
