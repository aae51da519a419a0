#include "platform/core/SceneEvent.h"

#include <exception>

namespace engine::detail {

void invokeListener(const SceneListener& listener, const SceneArgument& passed, ArgumentKind passedKind) {
  Object* target = listener.target.get();
  if (!target || !listener.method) return;  // the target is gone: nothing to call
  const SceneMethod& m = *listener.method;
  const SceneArgument* argument = &listener.argument;
  static const SceneArgument none;
  if (std::holds_alternative<std::monostate>(listener.argument)) {
    // No fixed argument: a method of the event's own argument kind receives the raised value.
    argument = m.argument == passedKind ? &passed : &none;
  }
  try {
    m.invoke(*target, *argument);
  } catch (const std::exception& e) {
    log("Listener " + m.name + " on '" + target->name() + "' failed: " + e.what());
  }
}

}  // namespace engine::detail
