/*
 * Registers the JSON keys under which a scheme's entry stores its name and colour.
 */
#include "ui/text/ColorWrapper.h"

#include "platform/scene/ValueCodec.h"

namespace DeziDUzadu {

void ColorWrapper::describe(engine::scene::StructBuilder<ColorWrapper>& t) {
  t.field("m_ColorName", &ColorWrapper::m_ColorName);
  t.field("m_color", &ColorWrapper::m_color);
}

}  // namespace DeziDUzadu
