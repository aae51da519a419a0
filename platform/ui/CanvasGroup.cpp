// CanvasGroup: inherited interactivity, and telling the controls below when it changes.
#include "platform/ui/CanvasGroup.h"

#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"

namespace engine::ui {

// Decides whether the controls in a subtree may take input, and tells the listeners below when
// that answer may have changed. Enabling, disabling and the two settings that allowsInteraction
// reads all lead to notifyBelow. Alpha and blocksRaycasts send no notice; the canvas traversal
// picks them up when it reads the object.
void CanvasGroup::setInteractable(bool interactable) {
  if (interactable == interactable_) return;
  // Stored before the notice, so that a listener asking allowsInteraction gets the new answer.
  interactable_ = interactable;
  if (isActiveAndEnabled()) notifyBelow();
}

void CanvasGroup::setIgnoreParentGroups(bool ignore) {
  if (ignore == ignoreParentGroups_) return;
  ignoreParentGroups_ = ignore;
  if (isActiveAndEnabled()) notifyBelow();
}

void CanvasGroup::notifyBelow() {
  std::vector<ICanvasGroupListener*> listeners;
  object().getComponentsInChildren(listeners);
  for (ICanvasGroupListener* l : listeners) l->onCanvasGroupChanged();
}

bool CanvasGroup::allowsInteraction(const SceneObject& object) {
  for (const SceneObject* o = &object; o; o = o->parent()) {
    bool stop = false;
    for (std::size_t i = 1; i < o->componentCount(); ++i) {
      auto* group = dynamic_cast<const CanvasGroup*>(o->component(i));
      if (!group || !group->isActiveAndEnabled()) continue;
      if (!group->interactable_) return false;
      // Only noted here: the object's remaining groups are still checked, so a second group that
      // is not interactable refuses even when the first ignores its parents.
      stop = stop || group->ignoreParentGroups_;
    }
    if (stop) return true;
  }
  return true;
}

}  // namespace engine::ui

using engine::ui::CanvasGroup;

void CanvasGroup::describe(engine::scene::TypeBuilder<CanvasGroup>& t) {
  t.property("alpha", &CanvasGroup::alpha, &CanvasGroup::setAlpha);
  t.property("interactable", &CanvasGroup::interactable, &CanvasGroup::setInteractable);
  t.property("blocksRaycasts", &CanvasGroup::blocksRaycasts, &CanvasGroup::setBlocksRaycasts);
  t.property("ignoreParentGroups", &CanvasGroup::ignoreParentGroups, &CanvasGroup::setIgnoreParentGroups);
}
