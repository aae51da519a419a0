/*
 * Counts flashes by adding up frame times, and goes on counting when there is no label.
 */
#include "Beacon.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"

namespace consumer {

void Beacon::describe(engine::scene::TypeBuilder<Beacon>& t) {
  t.field("label", &Beacon::label);
  t.field("period", &Beacon::period);
}

void Beacon::onUpdate() {
  sinceFlash_ += engine::Time::deltaTime();
  if (sinceFlash_ < period) return;
  // Subtracting keeps the remainder: 0.52 with a period of 0.5 leaves 0.02 towards the next flash.
  sinceFlash_ -= period;
  ++flashes;
  if (engine::ui::Text* text = label.get()) text->setText("Flashes: " + std::to_string(flashes));
}

}  // namespace consumer
