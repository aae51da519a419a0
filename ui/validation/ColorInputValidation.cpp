/*
 * Settles at creation which image to tint, then recolours it from the two handlers. These replace
 * the plain ones without calling them, so the log lines "Invalid" and "Valid" do not appear here.
 */
#include "ui/validation/ColorInputValidation.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"

namespace DeziDUzadu {

void ColorInputValidation::onCreate() {
  InputValidation::onCreate();
  // An image set by the scene wins over the field's own; a missing field was already logged by the
  // base.
  if (imageToColor || !inputfield) return;
  // The field's target image: its target graphic, which defaults to the graphic on its object.
  engine::ui::Graphic* target = inputfield->targetGraphic().get();
  if (!target) target = inputfield->getComponent<engine::ui::Graphic>();
  // A graphic of another kind, such as a text, casts to null and is reported like a missing one.
  imageToColor.reset(dynamic_cast<engine::ui::Image*>(target));
  if (!imageToColor)
    engine::log("ColorInputValidation on '" + object().name() + "': the input field has no target image, so nothing is tinted");
}

void ColorInputValidation::handleInputFailure(const std::string&) {
  if (imageToColor) imageToColor->setColor(failureColor);
}

void ColorInputValidation::handleInputSuccess() {
  if (imageToColor) imageToColor->setColor(validatedColor);
}

void ColorInputValidation::describe(engine::scene::TypeBuilder<ColorInputValidation>& t) {
  t.base<InputValidation>();
  t.field("imageToColor", &ColorInputValidation::imageToColor);
  t.field("failureColor", &ColorInputValidation::failureColor);
  t.field("validatedColor", &ColorInputValidation::validatedColor);
}

}  // namespace DeziDUzadu
