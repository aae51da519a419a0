/*
 * Runs a form's fields through their validations when save() is called and turns the joint result
 * into one message and colour.
 */
#include "examples/SignUpForm.h"

#include "platform/scene/Registry.h"

namespace DeziDUzadu {

void SignUpForm::describe(engine::scene::TypeBuilder<SignUpForm>& t) {
  t.field("fields", &SignUpForm::fields);
  t.field("status", &SignUpForm::status);
  t.field("savedMessage", &SignUpForm::savedMessage);
  t.field("checkMessage", &SignUpForm::checkMessage);
  t.field("savedColor", &SignUpForm::savedColor);
  t.field("checkColor", &SignUpForm::checkColor);
  t.method("save", &SignUpForm::save);
}

void SignUpForm::save() {
  // Stays true when there are no fields. In the loop validateNow() stands left of &&, so an
  // earlier failure can't skip it.
  bool valid = true;
  // Every field is checked, so that each shows its outcome.
  for (const engine::Ref<InputValidation>& field : fields)
    if (field) valid = field->validateNow() && valid;
  if (!status) return;
  status->setText(valid ? savedMessage : checkMessage);
  status->setColor(valid ? savedColor : checkColor);
}

}  // namespace DeziDUzadu
