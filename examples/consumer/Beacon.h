// The consumer's own component: flashes every `period` seconds and shows the count in its label.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/scene/Describe.h"
#include "platform/ui/Text.h"

namespace consumer {

class Beacon : public engine::Component {
 public:
  static void describe(engine::scene::TypeBuilder<Beacon>& t);

  engine::Ref<engine::ui::Text> label;
  float period = 0.5f;
  int flashes = 0;

  void onUpdate() override;

 private:
  float sinceFlash_ = 0;
};

}  // namespace consumer
