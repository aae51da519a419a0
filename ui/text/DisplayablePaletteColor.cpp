#include "ui/text/DisplayablePaletteColor.h"

namespace DeziDUzadu {

void DisplayablePaletteColor::describe(engine::scene::StructBuilder<DisplayablePaletteColor>& t) {
  t.field("colorname", &DisplayablePaletteColor::colorname);
  t.field("color", &DisplayablePaletteColor::color);
}

}  // namespace DeziDUzadu
