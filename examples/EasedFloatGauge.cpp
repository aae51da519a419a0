#include "examples/EasedFloatGauge.h"

#include "platform/core/Math.h"
#include "platform/scene/Registry.h"

namespace DeziDUzadu {

void EasedFloatGauge::describe(engine::scene::TypeBuilder<EasedFloatGauge>& t) {
  t.field("source", &EasedFloatGauge::source);
  t.field("gauge", &EasedFloatGauge::gauge);
}

// After the updates, so that the gauge shows this frame's value.
void EasedFloatGauge::onLateUpdate() {
  if (!source || !gauge) return;
  const float range = source->endvalue - source->startvalue;
  gauge->setFillAmount(range == 0 ? 1 : engine::clamp01((source->MyEasedFloat - source->startvalue) / range));
}

}  // namespace DeziDUzadu
