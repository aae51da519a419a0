// A form that says it saved only once every field has passed its validation: save() checks each
// field's text as it is now (each shows its outcome) and tells the result in the status label,
// in the colour of success or of a fault.
//
//   {"type": "SignUpForm", "fields": ["/Canvas/Name:AnimatorInputValidation"], "status": "/Canvas/Status:Text"}
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/scene/Describe.h"
#include "platform/ui/Text.h"
#include "ui/validation/InputValidation.h"

namespace DeziDUzadu {

class SignUpForm : public engine::Component {
 public:
  static void describe(engine::scene::TypeBuilder<SignUpForm>& t);
  std::vector<engine::Ref<InputValidation>> fields;
  engine::Ref<engine::ui::Text> status;
  std::string savedMessage = "Saved. Thank you!";
  std::string checkMessage = "Please check the marked fields.";
  engine::Color savedColor = engine::Color::white();
  engine::Color checkColor = engine::Color::white();

  void save();
};

}  // namespace DeziDUzadu
