/*
 * Replaces the base element's immediate resize with a tween to the expanded or contracted size.
 * The base class chooses the moment, and since its creation step calls the same overrides, the
 * initial state is eased too.
 */
#include "ui/lists/EasedExpandableListElement.h"

#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"
#include "tween/Shortcuts.h"

namespace DeziDUzadu {

void EasedExpandableListElement::expand() { easeTo(expandedSize); }

void EasedExpandableListElement::contract() { easeTo(contractedSize); }

void EasedExpandableListElement::easeTo(engine::Vec2 size) {
  // resizedLayout has already logged a missing layout element, so null just skips the tween.
  if (engine::ui::LayoutElement* target = resizedLayout())
    ExtensionMethods::EaseLayoutMinValues(*target, size, animationLength, easing);
}

void EasedExpandableListElement::describe(engine::scene::TypeBuilder<EasedExpandableListElement>& t) {
  t.base<ExpandableListElement>();
  t.field("easing", &EasedExpandableListElement::easing);
  t.field("animationLength", &EasedExpandableListElement::animationLength);
}

}  // namespace DeziDUzadu
