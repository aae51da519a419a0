// Lays the children out in a column, top to bottom.
#pragma once

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine::ui {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}

  void calculateLayoutInputHorizontal() override {
    LayoutGroup::calculateLayoutInputHorizontal();
    calcAlongAxis(0);
  }
  void calculateLayoutInputVertical() override { calcAlongAxis(1); }
  void setLayoutHorizontal() override { setChildrenAlongAxis(0); }
  void setLayoutVertical() override { setChildrenAlongAxis(1); }
};

}  // namespace engine::ui
