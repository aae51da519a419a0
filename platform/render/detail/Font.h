// A font as text uses it: a regular face and, when the family has one, a bold face.
#pragma once

#include "platform/render/detail/FontFace.h"

namespace engine {

struct Font {
  const FontFace* regular = nullptr;
  const FontFace* bold = nullptr;  // none: bold text thickens the regular face
};

}  // namespace engine
