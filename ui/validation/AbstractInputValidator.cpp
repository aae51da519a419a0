/*
 * A validator that inherits this validateInput throws when first asked, and the exception passes
 * through the running validation, so that text gets neither outcome.
 */
#include "ui/validation/AbstractInputValidator.h"

#include "platform/scene/Registry.h"
#include "tween/NotImplementedError.h"

namespace DeziDUzadu {

bool AbstractInputValidator::validateInput(const std::string&) {
  throw NotImplementedError(type().name + " does not implement validateInput");
}

void AbstractInputValidator::describe(engine::scene::TypeBuilder<AbstractInputValidator>& t) {
  t.field("failurmessage", &AbstractInputValidator::failurmessage);
}

}  // namespace DeziDUzadu
