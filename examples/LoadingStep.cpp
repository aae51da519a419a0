/*
 * Makes a step's message available by name, for the lists that MockLoader holds.
 */
#include "examples/LoadingStep.h"

#include "platform/scene/ValueCodec.h"

namespace DeziDUzadu {

void LoadingStep::describe(engine::scene::StructBuilder<LoadingStep>& t) {
  t.field("loadMessage", &LoadingStep::loadMessage);
}

}  // namespace DeziDUzadu
