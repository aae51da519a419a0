// The outcome of two input validations, a year and an e-mail address, in one label: the last
// valid value of each and whether the current input is valid, in green or red. The scene binds
// the validations' events to the properties; each write refreshes the label.
//
//   Last valid Year: 1999
//   Currently <color='green'>Valid</color>
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/scene/Describe.h"
#include "platform/ui/Text.h"

namespace DeziDUzadu {

class ValidatorExample : public engine::Component {
 public:
  static void describe(engine::scene::TypeBuilder<ValidatorExample>& t);
  engine::Ref<engine::ui::Text> textComponent;  // the label on this object, taken at creation
  std::string validatedYear = "Last valid Year: ";
  std::string validateEmail = "Last valid E-mail: ";
  bool yearValid = false;
  bool emailValid = false;

  void onCreate() override;

  const std::string& ValidatedYear() const { return validatedYear; }
  // Also marks the year valid.
  void ValidatedYear(const std::string& value);
  const std::string& ValidatedDomain() const { return validateEmail; }
  // Also marks the e-mail address valid.
  void ValidatedDomain(const std::string& value);
  bool YearValid() const { return yearValid; }
  void YearValid(bool value);
  bool EmailValid() const { return emailValid; }
  void EmailValid(bool value);

  void updateOutput();
};

}  // namespace DeziDUzadu
