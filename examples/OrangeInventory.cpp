#include "examples/OrangeInventory.h"

#include "platform/scene/Registry.h"

namespace DeziDUzadu {

REGISTER_COMPONENT(OrangeInventory) {}

}  // namespace DeziDUzadu
