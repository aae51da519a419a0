// Shows the stored best score on a label when the scene starts (the main screen's record).
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

class BestScoreLabel : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> label;
  std::string prefix = "BEST ";

  void onStart() override;
};
