// Shows the float that an EasingTest eases as the fill of an image: empty at the test's start
// value, full at its end value. The easing scene's gauge.
#pragma once

#include "examples/EasingTest.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/scene/Describe.h"
#include "platform/ui/Image.h"

namespace DeziDUzadu {

class EasedFloatGauge : public engine::Component {
 public:
  static void describe(engine::scene::TypeBuilder<EasedFloatGauge>& t);
  engine::Ref<EasingTest> source;
  engine::Ref<engine::ui::Image> gauge;

  void onLateUpdate() override;
};

}  // namespace DeziDUzadu
