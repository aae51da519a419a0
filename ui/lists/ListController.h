// A list: the controller's object's direct children are the elements, and the controller
// records which of them was selected last (losing the selection does not forget it).
//
//   if (auto* label = list.CurrentlySelectedComponent<engine::ui::Text>()) ...
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/scene/Describe.h"
#include "ui/lists/IListElementSelected.h"
#include "ui/lists/ListElement.h"

namespace DeziDUzadu {

class ListController : public engine::Component, public IListElementSelected {
 public:
  static void describe(engine::scene::TypeBuilder<ListController>& t);
  void onStart() override { buildList(); }

  // The elements again, in child order, inactive children included; children without an
  // element are skipped. Nothing follows later changes of the children by itself.
  void buildList();

  ListElement* CurrentlySelected() const { return currentlySelected.get(); }
  // The place of the selected element in the list; -1 when there is none, it is gone, or it is
  // not among the elements.
  std::int32_t index() const;
  // The first T on the selected element's object, or nullptr.
  template <class T>
  T* CurrentlySelectedComponent() const {
    ListElement* selected = currentlySelected.get();
    return selected ? selected->getComponent<T>() : nullptr;
  }

  // Only records the element: it need not be one of the list's.
  void elementSelected(ListElement& elem) override;

 protected:

  engine::Ref<ListElement> currentlySelected;
  std::vector<engine::Ref<ListElement>> elements;
};

}  // namespace DeziDUzadu
