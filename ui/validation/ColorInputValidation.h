// Shows the outcome of each validation as the colour of an image: failureColor or
// validatedColor. Without an image set, the input field's own target image is tinted.
#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Describe.h"
#include "platform/ui/Image.h"
#include "ui/validation/InputValidation.h"

namespace DeziDUzadu {

class ColorInputValidation : public InputValidation {
 protected:
  engine::Ref<engine::ui::Image> imageToColor;
  engine::Color failureColor{1, 0, 0, 1};
  engine::Color validatedColor{0, 1, 0, 1};

 public:
  static void describe(engine::scene::TypeBuilder<ColorInputValidation>& t);
  void onCreate() override;

 protected:
  void handleInputFailure(const std::string& failuremessage) override;
  void handleInputSuccess() override;
};

}  // namespace DeziDUzadu
