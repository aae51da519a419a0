// Reporting a receiver that failed during an event delivery.
#include "platform/ui/detail/ExecuteEvents.h"

#include <string>

#include "platform/core/Log.h"

namespace engine::ui::detail {

void reportFailedHandler(const Component& receiver, const std::exception& error) {
  log("Event handler of " + receiver.type().name + " on '" + receiver.object().name() + "' failed: " + error.what());
}

}  // namespace engine::ui::detail
