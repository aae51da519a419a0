// The icon a phone shows for the installed game: the craft on the night sky, drawn edge to edge
// so that whatever mask the phone cuts it with only trims sky.
#pragma once

#include "tools/art/Canvas.h"

namespace art {

Canvas appIcon(int size);

}  // namespace art
