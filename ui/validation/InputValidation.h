// Validates the text of the input field on its object with the validators on the same object,
// in their order, when editing ends (or, without onlyCheckOnEndEdit, on every change). The first
// validator that rejects the text hands its failurmessage to handleInputFailure and
// onValidationFailure is raised; when all accept it (also when there are none) the text becomes
// the validated input, handleInputSuccess runs and onInputValidated is raised with the text.
//
// The validators and the choice of event are taken once, at creation. The plain handlers only
// log "Invalid" and "Valid"; the variants show the outcome (ColorInputValidation,
// AnimatorInputValidation).
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"
#include "platform/scene/Describe.h"
#include "platform/ui/InputField.h"
#include "ui/validation/AbstractInputValidator.h"

namespace DeziDUzadu {

class InputValidation : public engine::Component {
 protected:
  bool onlyCheckOnEndEdit = true;
  std::vector<engine::Ref<AbstractInputValidator>> validators;  // replaced at creation
  bool isValidInput = false;

 public:
  static void describe(engine::scene::TypeBuilder<InputValidation>& t);
  engine::SceneEvent<std::string> onInputValidated;
  engine::SceneEvent<> onValidationFailure;

 protected:
  engine::Ref<engine::ui::InputField> inputfield;  // found at creation

 public:
  std::string validatedInput;

  // Whether any text has passed since creation; a later failure does not undo it.
  [[nodiscard]] bool IsValidInput() const { return isValidInput; }
  // The last text that passed.
  const std::string& ValidatedInput() const { return validatedInput; }

  // Collects the object's validators and input field and listens to the field.
  void onCreate() override;
  // Validates the field's text as it is now (with the handlers and events of any validation) and
  // says whether it passed: a form checks its fields so before it accepts them.
  bool validateNow();

 protected:
  bool validateInputAgainstAllValidators(const std::string& input);
  virtual void handleInputFailure(const std::string& failuremessage);
  virtual void handleInputSuccess();
};

}  // namespace DeziDUzadu
