#include "ui/text/ColorWrapper.h"

namespace DeziDUzadu {

REGISTER_STRUCT(ColorWrapper) {
  t.field("m_ColorName", &ColorWrapper::m_ColorName);
  t.field("m_color", &ColorWrapper::m_color);
}

}  // namespace DeziDUzadu
