/*
 * Registers the interface and animation components first, then the validation components that
 * refer to them, such as to an input field, an image or an animator.
 */
#include "ui/validation/ValidationComponents.h"

#include "platform/anim/AnimComponents.h"
#include "platform/scene/Registry.h"
#include "platform/scene/ValueCodec.h"
#include "platform/ui/UiComponents.h"
#include "ui/validation/AbstractInputValidator.h"
#include "ui/validation/AnimatorInputValidation.h"
#include "ui/validation/ColorInputValidation.h"
#include "ui/validation/InputValidation.h"
#include "ui/validation/LengthValidator.h"
#include "ui/validation/RegexValidator.h"
#include "ui/validation/StringOptions.h"

namespace DeziDUzadu {

void registerUiValidationComponents(engine::scene::ComponentRegistry& registry) {
  engine::ui::registerUiComponents(registry);
  engine::registerAnimComponents(registry);
  registry.add<AbstractInputValidator>();
  registry.add<AnimatorInputValidation>();
  registry.add<ColorInputValidation>();
  registry.add<InputValidation>();
  registry.add<LengthValidator>();
  registry.add<RegexValidator>();
  // StringOptions is a plain value inside RegexValidator and not a component, so it is registered
  // as a struct, by a call that does not take this registry.
  engine::scene::registerStruct<StringOptions>();
}

}  // namespace DeziDUzadu
