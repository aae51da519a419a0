/*
 * Gives the scene access to an orange's name and price by field name.
 */
#include "examples/Orange.h"

#include "platform/scene/Registry.h"

namespace DeziDUzadu {

void Orange::describe(engine::scene::TypeBuilder<Orange>& t) {
  t.field("orangeName", &Orange::orangeName);
  t.field("cost", &Orange::cost);
}

}  // namespace DeziDUzadu
