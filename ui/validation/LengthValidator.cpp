#include "ui/validation/LengthValidator.h"

#include "platform/scene/Registry.h"
#include "platform/core/Utf8.h"

namespace DeziDUzadu {

bool LengthValidator::validateInput(const std::string& input) {
  std::optional<std::size_t> length = engine::utf8::utf16Length(input);
  if (!length) return false;
  // Compared as wide signed numbers: a bound may be negative, a length never is.
  const auto units = static_cast<std::int64_t>(*length);
  return units > min && units < max;
}

void LengthValidator::describe(engine::scene::TypeBuilder<LengthValidator>& t) {
  t.base<AbstractInputValidator>();
  t.field("min", &LengthValidator::min);
  t.field("max", &LengthValidator::max);
}

}  // namespace DeziDUzadu
