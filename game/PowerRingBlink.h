// Warns that the power-up is running out: the power ring blinks through its last seconds. It
// counts from the ring's showing, which is the power's start (a second pickup within the power
// does not lengthen it).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/scene/Describe.h"
#include "platform/ui/Image.h"

namespace rebound {

class PowerRingBlink : public engine::Component {
 public:
  static void describe(engine::scene::TypeBuilder<PowerRingBlink>& t);
  engine::Ref<engine::ui::Image> ring;
  float warnAfter = 8;      // seconds of the power's ten
  float blinkSeconds = 0.2f;  // one blink: out and back

  void onEnable() override;

 private:
  engine::Routine blink();
  void fadeTo(float alpha);
};

}  // namespace rebound
