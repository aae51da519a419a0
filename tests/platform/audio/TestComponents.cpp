// What this test program registers before its tests run.
#include "tests/support/TestComponents.h"

#include "platform/audio/AudioComponents.h"

void testing_support::registerTestComponents(engine::scene::ComponentRegistry& registry) {
  engine::registerAudioComponents(registry);
}
