// Accepts a text whose length, in UTF-16 code units, lies strictly between min and max: with
// the defaults, 1 to 15 characters.
#pragma once

#include <cstdint>

#include "platform/scene/Describe.h"
#include "ui/validation/AbstractInputValidator.h"

namespace DeziDUzadu {

class LengthValidator : public AbstractInputValidator {
 public:
  static void describe(engine::scene::TypeBuilder<LengthValidator>& t);
  std::int32_t min = 0;
  std::int32_t max = 16;

  // Text that is not valid UTF-8 has no length and fails.
  bool validateInput(const std::string& input) override;
};

}  // namespace DeziDUzadu
