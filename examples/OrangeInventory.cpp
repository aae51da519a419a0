#include "examples/OrangeInventory.h"

#include "platform/scene/Registry.h"

namespace DeziDUzadu {

}  // namespace DeziDUzadu
