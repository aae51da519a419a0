/*
 * Collects validation results and renders them as one text. Each setter stores its value and calls
 * updateOutput, which rebuilds the whole label from the four fields. The last valid value and the
 * current validity are kept apart, so after ValidatedYear("1999") and YearValid(false) the label
 * still shows 1999, with Invalid beneath it.
 */
#include "examples/ValidatorExample.h"

#include "platform/scene/Registry.h"

namespace DeziDUzadu {

namespace {

const char* validity(bool valid) { return valid ? "<color='green'>Valid</color>" : "<color='red'>Invalid</color>"; }

}  // namespace

void ValidatorExample::describe(engine::scene::TypeBuilder<ValidatorExample>& t) {
  using V = ValidatorExample;
  t.field("textComponent", &V::textComponent);
  t.field("validatedYear", &V::validatedYear);
  t.field("validateEmail", &V::validateEmail);
  t.field("yearValid", &V::yearValid);
  t.field("emailValid", &V::emailValid);
  // Getter and setter share a name, so the cast picks the overload that takes a value.
  t.method("ValidatedYear", static_cast<void (V::*)(const std::string&)>(&V::ValidatedYear));
  t.method("ValidatedDomain", static_cast<void (V::*)(const std::string&)>(&V::ValidatedDomain));
  t.method("YearValid", static_cast<void (V::*)(bool)>(&V::YearValid));
  t.method("EmailValid", static_cast<void (V::*)(bool)>(&V::EmailValid));
  t.method("updateOutput", &V::updateOutput);
}

// Replaces any label set by the scene. The text is not rebuilt here, so the label keeps its own
// until the first write.
void ValidatorExample::onCreate() { textComponent.reset(getComponent<engine::ui::Text>()); }

void ValidatorExample::ValidatedYear(const std::string& value) {
  validatedYear = "Last valid Year: " + value;
  yearValid = true;
  updateOutput();
}

void ValidatorExample::ValidatedDomain(const std::string& value) {
  validateEmail = "Last valid E-mail: " + value;
  emailValid = true;
  updateOutput();
}

void ValidatorExample::YearValid(bool value) {
  yearValid = value;
  updateOutput();
}

void ValidatorExample::EmailValid(bool value) {
  emailValid = value;
  updateOutput();
}

void ValidatorExample::updateOutput() {
  // Without a label the fields still hold the results.
  if (!textComponent) return;
  textComponent->setText(validatedYear + "\nCurrently " + validity(yearValid) + "\n" + validateEmail + "\nCurrently " +
                         validity(emailValid));
}

}  // namespace DeziDUzadu
