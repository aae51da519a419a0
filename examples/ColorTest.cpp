#include "examples/ColorTest.h"

#include "platform/scene/Registry.h"

namespace DeziDUzadu {

REGISTER_COMPONENT(ColorTest) { t.field("PaletteColor", &ColorTest::PaletteColor); }

}  // namespace DeziDUzadu
