// An inventory that takes oranges only: an apple dropped into one of its slots goes back.
#pragma once

#include "examples/Orange.h"
#include "ui/items/BaseInventory.h"

namespace DeziDUzadu {

class OrangeInventory : public BaseInventory<Orange> {};

}  // namespace DeziDUzadu
