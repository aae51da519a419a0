// Keeps the run's top bar (score, best, level) out of the title screen: it fades in when the first
// run of the scene starts and stays from then on.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/scene/Describe.h"
#include "platform/ui/CanvasGroup.h"

namespace rebound {

class GameController;

class TopBarReveal : public engine::Component {
 public:
  static void describe(engine::scene::TypeBuilder<TopBarReveal>& t);
  engine::Ref<GameController> game;
  engine::Ref<engine::ui::CanvasGroup> bar;
  float fadeSeconds = 0.3f;

  void onStart() override;
  void onUpdate() override;

 private:
  bool revealed_ = false;
};

}  // namespace rebound
