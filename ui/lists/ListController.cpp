/*
 * Keeps the list's elements in child order and, separately, the element that last announced
 * itself. buildList fills the first, elementSelected sets the second, and index joins them by
 * searching for the recorded element. Rebuilding leaves the recorded selection as it is.
 */
#include "ui/lists/ListController.h"

#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"
#include "tween/SceneSingleton.h"

namespace DeziDUzadu {

void ListController::buildList() {
  // Without this a second call would append every element again.
  elements.clear();
  for (engine::SceneObject* child : GetChildren(object()))
    if (ListElement* element = child->getComponent<ListElement>()) elements.emplace_back(element);
}

std::int32_t ListController::index() const {
  const ListElement* selected = currentlySelected.get();
  if (!selected) return -1;
  for (std::size_t i = 0; i < elements.size(); ++i)
    if (elements[i].get() == selected) return static_cast<std::int32_t>(i);
  return -1;
}

void ListController::elementSelected(ListElement& elem) { currentlySelected = &elem; }

void ListController::describe(engine::scene::TypeBuilder<ListController>& t) {
  t.field("currentlySelected", &ListController::currentlySelected);
  t.method("buildList", &ListController::buildList);
}

}  // namespace DeziDUzadu
