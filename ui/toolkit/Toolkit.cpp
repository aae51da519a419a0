#include "ui/toolkit/Toolkit.h"

#include "platform/audio/AudioComponents.h"
#include "platform/physics2d/Physics2dComponents.h"
#include "platform/render/RenderComponents.h"
#include "ui/dialogs/DialogsComponents.h"
#include "ui/items/ItemsComponents.h"
#include "ui/lists/ListsComponents.h"
#include "ui/pages/PagesComponents.h"
#include "ui/text/TextComponents.h"
#include "ui/validation/ValidationComponents.h"

namespace DeziDUzadu {

// Each library's call registers what it builds on too (the tween engine, the foundation, the
// engine's core, user interface and animation), so these reach every type.
void registerToolkit(engine::scene::ComponentRegistry& registry) {
  engine::registerAudioComponents(registry);
  engine::registerPhysics2dComponents(registry);
  engine::registerRenderComponents(registry);
  registerUiListsComponents(registry);
  registerUiPagesComponents(registry);
  registerUiDialogsComponents(registry);
  registerUiItemsComponents(registry);
  registerUiValidationComponents(registry);
  registerUiTextComponents(registry);
}

}  // namespace DeziDUzadu
