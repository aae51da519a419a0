// The role of whatever keeps track of a list's selection: elements announce themselves up the
// hierarchy through it, so that an element needs no reference to its list.
#pragma once

#include "platform/ui/EventHandlers.h"

namespace DeziDUzadu {

class ListElement;

class IListElementSelected : public virtual engine::ui::IEventSystemHandler {
 public:
  // An element below the receiver has become the selected one.
  virtual void elementSelected(ListElement& elem) = 0;
};

}  // namespace DeziDUzadu
