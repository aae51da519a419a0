// Lays the children out in a column, top to bottom.
#pragma once

#include "platform/scene/Describe.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine::ui {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  static void describe(engine::scene::TypeBuilder<VerticalLayoutGroup>& t);
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine::ui
