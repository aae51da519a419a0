// The gallery's fantasy map: a continent with forests, mountains, a lake and dotted roads.
#pragma once

#include "tools/art/Canvas.h"

namespace art {

void drawMapBackground(Canvas& canvas);

}  // namespace art
