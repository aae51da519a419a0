// Lays the children out in a row, left to right.
#pragma once

#include "platform/scene/Describe.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine::ui {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  static void describe(engine::scene::TypeBuilder<HorizontalLayoutGroup>& t);
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

}  // namespace engine::ui
