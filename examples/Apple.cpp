/*
 * Describes an apple's name and cost to the scene registry as fields.
 */
#include "examples/Apple.h"

#include "platform/scene/Registry.h"

namespace DeziDUzadu {

void Apple::describe(engine::scene::TypeBuilder<Apple>& t) {
  t.field("appleName", &Apple::appleName);
  t.field("cost", &Apple::cost);
}

}  // namespace DeziDUzadu
