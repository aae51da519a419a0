#include "examples/Apple.h"

#include "platform/scene/Registry.h"

namespace DeziDUzadu {

REGISTER_COMPONENT(Apple) {
  t.field("appleName", &Apple::appleName);
  t.field("cost", &Apple::cost);
}

}  // namespace DeziDUzadu
