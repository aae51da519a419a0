/*
 * Passes one registry to the toolkit, the game and the examples in turn, so each adds its own
 * types.
 */
#include "apps/AllComponents.h"

#include "examples/ExamplesComponents.h"
#include "game/GameComponents.h"
#include "ui/toolkit/Toolkit.h"

void registerAllComponents(engine::scene::ComponentRegistry& registry) {
  DeziDUzadu::registerToolkit(registry);
  rebound::registerGameComponents(registry);
  DeziDUzadu::registerExamplesComponents(registry);
}
