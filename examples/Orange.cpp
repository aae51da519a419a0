#include "examples/Orange.h"

#include "platform/scene/Registry.h"

namespace DeziDUzadu {

REGISTER_COMPONENT(Orange) {
  t.field("orangeName", &Orange::orangeName);
  t.field("cost", &Orange::cost);
}

}  // namespace DeziDUzadu
