// A named colour of a colour scheme.
#pragma once

#include <string>

#include "ui/text/Color32.h"

namespace DeziDUzadu {

struct ColorWrapper {
  std::string m_ColorName;
  Color32 m_color;  // opaque white
};

}  // namespace DeziDUzadu
