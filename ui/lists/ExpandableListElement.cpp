/*
 * Ties a list element's size to its selection: the selection handlers let ListElement do its work
 * and then call the virtual expand or contract. Both end in showSize, which writes the minimum
 * sizes. Creation uses the same two calls, so a variant that overrides them also controls the
 * initial state.
 */
#include "ui/lists/ExpandableListElement.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"

namespace DeziDUzadu {

void ExpandableListElement::onCreate() {
  // Has to precede expand and contract, which reach the layout element through this reference.
  layout = getComponent<engine::ui::LayoutElement>();
  if (startExpanded) expand();
  else contract();
}

void ExpandableListElement::ElementSelected(engine::ui::BaseEventData& eventData) {
  // The list has recorded the element and onSelected has been raised before the size changes.
  ListElement::ElementSelected(eventData);
  expand();
}

void ExpandableListElement::onDeselect(engine::ui::BaseEventData& eventData) {
  ListElement::onDeselect(eventData);
  contract();
}

void ExpandableListElement::expand() { showSize(expandedSize); }

void ExpandableListElement::contract() { showSize(contractedSize); }

engine::ui::LayoutElement* ExpandableListElement::resizedLayout() const {
  engine::ui::LayoutElement* target = layout.get();
  if (!target) engine::log(type().name + " on '" + object().name() + "': no LayoutElement on the object to resize");
  return target;
}

void ExpandableListElement::showSize(engine::Vec2 size) {
  if (engine::ui::LayoutElement* target = resizedLayout()) {
    target->setMinHeight(size.y);
    target->setMinWidth(size.x);
  }
}

void ExpandableListElement::describe(engine::scene::TypeBuilder<ExpandableListElement>& t) {
  t.base<ListElement>();
  t.field("startExpanded", &ExpandableListElement::startExpanded);
  t.field("contractedSize", &ExpandableListElement::contractedSize);
  t.field("expandedSize", &ExpandableListElement::expandedSize);
}

}  // namespace DeziDUzadu
