// Keeps a scroll view's position while its engine runs: where it stood when its scene ended is
// where it opens the next time the scene is loaded (the gallery's menu, after a scene's Back).
// Scroll views with different keys are remembered apart; the engine keeps them in its context.
//
//   {"type": "ScrollMemory", "key": "GalleryMenu"}
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/Describe.h"
#include "platform/ui/ScrollRect.h"

namespace DeziDUzadu {

class ScrollMemory : public engine::Component {
 public:
  static void describe(engine::scene::TypeBuilder<ScrollMemory>& t);
  std::string key = "ScrollMemory";

  void onStart() override;
  void onUpdate() override;
  void onDisable() override;

 private:
  engine::Ref<engine::ui::ScrollRect> scroll;
  // The content takes its size in the first frame's layout pass: the position is set after it.
  int framesUntilRestore = 2;
};

}  // namespace DeziDUzadu
