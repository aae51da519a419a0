// A named colour that a scene shows, usable wherever a colour of floats is wanted.
#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/scene/Describe.h"
#include "ui/text/Color32.h"

namespace DeziDUzadu {

struct DisplayablePaletteColor {
  static void describe(engine::scene::StructBuilder<DisplayablePaletteColor>& t);
  std::string colorname;
  Color32 color;  // opaque white

  // Each byte divided by 255.
  operator engine::Color() const { return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f}; }
};

}  // namespace DeziDUzadu
