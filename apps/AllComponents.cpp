/*
 * Fills one component registry by handing it in turn to the register function of each library: the
 * engine's modules first, then the DeziDUzadu toolkit, the game, and last the examples. Control
 * runs straight through, with no condition and no result to check. A new library needs both its
 * include and its call here; without the call its types stay out of the registry.
 */
#include "apps/AllComponents.h"

#include "examples/ExamplesComponents.h"
#include "game/GameComponents.h"
#include "platform/anim/AnimComponents.h"
#include "platform/audio/AudioComponents.h"
#include "platform/physics2d/Physics2dComponents.h"
#include "platform/render/RenderComponents.h"
#include "platform/scene/CoreComponents.h"
#include "platform/ui/UiComponents.h"
#include "tween/TweenComponents.h"
#include "ui/dialogs/DialogsComponents.h"
#include "ui/foundation/FoundationComponents.h"
#include "ui/items/ItemsComponents.h"
#include "ui/lists/ListsComponents.h"
#include "ui/pages/PagesComponents.h"
#include "ui/text/TextComponents.h"
#include "ui/validation/ValidationComponents.h"

// The registry is filled in place and stays the caller's. The programs here pass the shared
// ComponentRegistry::instance() before they load a scene.
void registerAllComponents(engine::scene::ComponentRegistry& registry) {
  engine::scene::registerCoreComponents(registry);
  engine::ui::registerUiComponents(registry);
  engine::registerAnimComponents(registry);
  engine::registerAudioComponents(registry);
  engine::registerPhysics2dComponents(registry);
  engine::registerRenderComponents(registry);
  DeziDUzadu::registerTweenComponents(registry);
  DeziDUzadu::registerUiFoundationComponents(registry);
  DeziDUzadu::registerUiListsComponents(registry);
  DeziDUzadu::registerUiPagesComponents(registry);
  DeziDUzadu::registerUiDialogsComponents(registry);
  DeziDUzadu::registerUiItemsComponents(registry);
  DeziDUzadu::registerUiValidationComponents(registry);
  DeziDUzadu::registerUiTextComponents(registry);
  rebound::registerGameComponents(registry);
  DeziDUzadu::registerExamplesComponents(registry);
}
