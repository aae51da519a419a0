// A named colour of a colour scheme.
#pragma once

#include <string>

#include "platform/scene/Describe.h"
#include "ui/text/Color32.h"

namespace DeziDUzadu {

struct ColorWrapper {
  static void describe(engine::scene::StructBuilder<ColorWrapper>& t);
  std::string m_ColorName;
  Color32 m_color;  // opaque white
};

}  // namespace DeziDUzadu
