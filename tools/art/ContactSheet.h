// One overview picture of the whole set, each picture in a labelled cell, for reviewing by eye.
#pragma once

#include <vector>

#include "tools/art/Picture.h"

namespace art {

Canvas contactSheet(const std::vector<Picture>& pictures);

}  // namespace art
