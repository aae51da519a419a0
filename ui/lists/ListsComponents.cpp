/*
 * Adds the list component types to a scene registry, after passing the same registry to the
 * foundation library's registration. A type is named by template argument, so a new component
 * needs both its header here and an add line of its own.
 */
#include "ui/lists/ListsComponents.h"

#include "platform/scene/Registry.h"
#include "ui/foundation/FoundationComponents.h"
#include "ui/lists/AnimatorExpandableListElement.h"
#include "ui/lists/CenterOnClick.h"
#include "ui/lists/EasedExpandableListElement.h"
#include "ui/lists/ExpandableListElement.h"
#include "ui/lists/InputNavigation.h"
#include "ui/lists/ListController.h"
#include "ui/lists/ListElement.h"
#include "ui/lists/ListElementFocusHolder.h"
#include "ui/lists/ScrollListController.h"
#include "ui/lists/ScrollRectController.h"

namespace DeziDUzadu {

void registerUiListsComponents(engine::scene::ComponentRegistry& registry) {
  registerUiFoundationComponents(registry);
  // The entries follow the names, not the inheritance: this type comes before
  // ExpandableListElement, which its describe function declares as its base.
  registry.add<AnimatorExpandableListElement>();
  registry.add<CenterOnClick>();
  registry.add<EasedExpandableListElement>();
  registry.add<ExpandableListElement>();
  registry.add<InputNavigation>();
  registry.add<ListController>();
  registry.add<ListElement>();
  registry.add<ListElementFocusHolder>();
  registry.add<ScrollListController>();
  registry.add<ScrollRectController>();
}

}  // namespace DeziDUzadu
