/*
 * Gives scene loading a single call that makes the page components known to the registry.
 */
#include "ui/pages/PagesComponents.h"

#include "platform/scene/Registry.h"
#include "ui/foundation/FoundationComponents.h"
#include "ui/pages/AnimatorPageIndexDisplay.h"
#include "ui/pages/DraggablePage.h"
#include "ui/pages/EasedDraggablePage.h"
#include "ui/pages/EasedPage.h"
#include "ui/pages/EasedSwipable.h"
#include "ui/pages/PageController.h"
#include "ui/pages/PageSwitcher.h"
#include "ui/pages/Pagination.h"
#include "ui/pages/RememberPage.h"
#include "ui/pages/Swipable.h"

namespace DeziDUzadu {

void registerUiPagesComponents(engine::scene::ComponentRegistry& registry) {
  // The foundation components are included, so a caller needs no separate call for them.
  registerUiFoundationComponents(registry);
  // Only concrete components are listed; interfaces such as IPage are found through the components
  // that implement them. A new component of this folder needs a line here.
  registry.add<AnimatorPageIndexDisplay>();
  registry.add<DraggablePage>();
  registry.add<EasedDraggablePage>();
  registry.add<EasedPage>();
  registry.add<EasedSwipable>();
  registry.add<PageController>();
  registry.add<PageSwitcher>();
  registry.add<Pagination>();
  registry.add<RememberPage>();
  registry.add<Swipable>();
}

}  // namespace DeziDUzadu
