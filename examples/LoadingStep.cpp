#include "examples/LoadingStep.h"

#include "platform/scene/ValueCodec.h"

namespace DeziDUzadu {

REGISTER_STRUCT(LoadingStep) { t.field("loadMessage", &LoadingStep::loadMessage); }

}  // namespace DeziDUzadu
