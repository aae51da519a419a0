/*
 * Registers the JSON keys under which a scene stores the colour's name and its bytes.
 */
#include "ui/text/DisplayablePaletteColor.h"

#include "platform/scene/ValueCodec.h"

namespace DeziDUzadu {

void DisplayablePaletteColor::describe(engine::scene::StructBuilder<DisplayablePaletteColor>& t) {
  t.field("colorname", &DisplayablePaletteColor::colorname);
  t.field("color", &DisplayablePaletteColor::color);
}

}  // namespace DeziDUzadu
