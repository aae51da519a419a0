/*
 * Gathers clicks, selection events and calls from focus holders in ElementSelected, which informs
 * the list, claims the event system's selection and raises onSelected. Arrow moves take another
 * path: onMove only changes the event system's selection, and the sibling announces itself when
 * its own selection event arrives.
 */
#include "ui/lists/ListElement.h"

#include "platform/core/Hierarchy.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"
#include "platform/ui/EventSystem.h"
#include "ui/lists/IListElementSelected.h"

namespace DeziDUzadu {

using engine::ui::MoveDirection;

void ListElement::onPointerClick(engine::ui::PointerEventData& eventData) { ElementSelected(eventData); }

void ListElement::onSelect(engine::ui::BaseEventData& eventData) { ElementSelected(eventData); }

void ListElement::onMove(engine::ui::AxisEventData& eventData) {
  engine::SceneObject* parent = object().parent();
  if (!parent || eventData.moveDir == MoveDirection::None) return;
  const std::size_t i = static_cast<std::size_t>(object().siblingIndex());
  std::size_t target;
  // Left and Up both mean the previous sibling, the other directions the next, so rows and columns
  // work alike.
  if (eventData.moveDir == MoveDirection::Left || eventData.moveDir == MoveDirection::Up) {
    // The index is unsigned: subtracting from 0 would wrap to a huge number.
    if (i == 0) return;
    target = i - 1;
  } else {
    // With three siblings, index 2 stops here because 3 >= 3, while index 1 goes on to 2.
    if (i + 1 >= parent->childCount()) return;
    target = i + 1;
  }
  engine::ui::EventSystem::current().setSelectedGameObject(parent->child(target));
}

void ListElement::ElementSelected([[maybe_unused]] engine::ui::BaseEventData& eventData) {
  // The list is told before onSelected is raised, so a listener that asks the list finds this
  // element recorded.
  engine::executeUp<IListElementSelected>(&object(),
                                          [this](IListElementSelected& list) { list.elementSelected(*this); });
  // Inside a selection change (a focus holder's control has just taken it) the event system
  // refuses this and the control keeps the selection, as it should.
  engine::ui::EventSystem& events = engine::ui::EventSystem::current();
  if (events.currentSelectedGameObject() != &object()) events.setSelectedGameObject(&object());
  onSelected.invoke();
}

void ListElement::onDeselect(engine::ui::BaseEventData&) { onDeselected.invoke(); }

void ListElement::describe(engine::scene::TypeBuilder<ListElement>& t) {
  t.field("onSelected", &ListElement::onSelected);
  t.field("onDeselected", &ListElement::onDeselected);
}

}  // namespace DeziDUzadu
