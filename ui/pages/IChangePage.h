// A request for another page, sent up the hierarchy by swiped pages; the pager above receives it.
#pragma once

#include "platform/ui/EventHandlers.h"

namespace DeziDUzadu {

class IChangePage : public engine::ui::IEventSystemHandler {
 public:
  virtual void changeToPage(int index) = 0;
  // False when there is no page on that side.
  virtual bool changeUp() = 0;
  virtual bool changeDown() = 0;
};

}  // namespace DeziDUzadu
