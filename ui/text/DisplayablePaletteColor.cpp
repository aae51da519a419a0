#include "ui/text/DisplayablePaletteColor.h"

namespace DeziDUzadu {

REGISTER_STRUCT(DisplayablePaletteColor) {
  t.field("colorname", &DisplayablePaletteColor::colorname);
  t.field("color", &DisplayablePaletteColor::color);
}

}  // namespace DeziDUzadu
