// Shows the stored best score on a label when the scene starts (the main screen's record).
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/scene/Describe.h"
#include "platform/ui/Text.h"

namespace rebound {

class BestScoreLabel : public engine::Component {
 public:
  static void describe(engine::scene::TypeBuilder<BestScoreLabel>& t);
  engine::Ref<engine::ui::Text> label;
  std::string prefix = "BEST ";

  void onStart() override;
};

}  // namespace rebound
