// A short text that pops up where something happened and drifts up as it fades: the "+5" of a
// coin taken. It rests inactive between pops; a new pop restarts it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/Describe.h"
#include "platform/ui/Text.h"

namespace rebound {

class FloatingPop : public engine::Component {
 public:
  static void describe(engine::scene::TypeBuilder<FloatingPop>& t);
  engine::Ref<engine::ui::Text> label;
  float rise = 150;     // units it drifts up
  float seconds = 0.7f;

  // Pops at a world position.
  void show(engine::Vec3 at);
};

}  // namespace rebound
