/*
 * Describes the component's one palette colour to the scene registry.
 */
#include "examples/ColorTest.h"

#include "platform/scene/Registry.h"

namespace DeziDUzadu {

void ColorTest::describe(engine::scene::TypeBuilder<ColorTest>& t) {
  t.field("PaletteColor", &ColorTest::PaletteColor);
}

}  // namespace DeziDUzadu
