// Base of the validators that InputValidation collects from its object: one test of the input
// text, and the message that names its failure.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/scene/Describe.h"

namespace DeziDUzadu {

class AbstractInputValidator : public engine::Component {
 public:
  static void describe(engine::scene::TypeBuilder<AbstractInputValidator>& t);
  std::string failurmessage;

  // Whether `input` passes; every concrete validator overrides it (NotImplementedError here).
  virtual bool validateInput(const std::string& input);

 protected:
  AbstractInputValidator() = default;  // scenes place only the concrete validators
};

}  // namespace DeziDUzadu
