/*
 * Ties an input field to the validators beside it. onCreate gathers both and adds one listener,
 * and from then on the field's event and validateNow lead to the same check. That check ends in
 * exactly one handler call followed by one event, unless a validator throws.
 */
#include "ui/validation/InputValidation.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"

namespace DeziDUzadu {

void InputValidation::onCreate() {
  std::vector<AbstractInputValidator*> found;
  object().getComponents(found);
  // Overwrites validators set by the scene file, so only those on this object count.
  validators.assign(found.begin(), found.end());
  inputfield.reset(getComponent<engine::ui::InputField>());
  if (!inputfield) {
    engine::log("InputValidation on '" + object().name() + "': no InputField on the object, so nothing is validated");
    return;
  }
  // The field may outlive this component: the listener asks whether it is still there.
  auto validate = [self = engine::Ref<InputValidation>(this)](std::string text) {
    if (self) self->validateInputAgainstAllValidators(text);
  };
  if (onlyCheckOnEndEdit) inputfield->onEndEdit.addListener(validate);
  else inputfield->onValueChanged.addListener(validate);
}

// Without a field this is false, and no handler or event runs.
bool InputValidation::validateNow() { return inputfield && validateInputAgainstAllValidators(inputfield->text()); }

bool InputValidation::validateInputAgainstAllValidators(const std::string& input) {
  // With a LengthValidator (0, 16) before a year RegexValidator, "abc" passes the first and fails
  // the second, whose message is handed on.
  for (const auto& validator : validators) {
    // A validator destroyed since creation is no longer asked.
    if (!validator || validator->validateInput(input)) continue;
    handleInputFailure(validator->failurmessage);
    onValidationFailure.invoke();
    return false;
  }
  // Stored before the handler and the event, so listeners that read ValidatedInput already see
  // this text. A failure leaves the earlier one in place.
  validatedInput = input;
  isValidInput = true;
  handleInputSuccess();
  onInputValidated.invoke(input);
  return true;
}

void InputValidation::handleInputFailure(const std::string&) { engine::log("Invalid"); }

void InputValidation::handleInputSuccess() { engine::log("Valid"); }

void InputValidation::describe(engine::scene::TypeBuilder<InputValidation>& t) {
  t.field("onlyCheckOnEndEdit", &InputValidation::onlyCheckOnEndEdit);
  t.field("validators", &InputValidation::validators);
  t.field("isValidInput", &InputValidation::isValidInput);
  t.field("onInputValidated", &InputValidation::onInputValidated);
  t.field("onValidationFailure", &InputValidation::onValidationFailure);
  t.field("inputfield", &InputValidation::inputfield);
  t.field("validatedInput", &InputValidation::validatedInput);
}

}  // namespace DeziDUzadu
