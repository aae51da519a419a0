// A loading screen that only pretends to load: it shows one step's message after another,
// `interval` seconds apart, with a bar filling step by step, and half a second after the last
// step it opens the main menu.
#pragma once

#include <cstdint>
#include <vector>

#include "examples/LoadingStep.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/scene/Describe.h"
#include "platform/ui/Text.h"
#include "ui/text/ImageFillEaser.h"

namespace DeziDUzadu {

class MockLoader : public engine::Component {
 public:
  static void describe(engine::scene::TypeBuilder<MockLoader>& t);
  engine::Ref<ImageFillEaser> loadingImage;
  engine::Ref<engine::ui::Text> loadingText;
  std::vector<LoadingStep> steps{LoadingStep{}};
  float interval = 2;  // seconds of game time between two steps

  void onStart() override;

 private:
  void nextStep();
  void showStep(std::size_t index);

  std::int32_t counter = 1;  // the step shown next
};

}  // namespace DeziDUzadu
