// Lays the children out in a row, left to right.
#pragma once

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine::ui {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}

  void calculateLayoutInputHorizontal() override {
    LayoutGroup::calculateLayoutInputHorizontal();
    calcAlongAxis(0);
  }
  void calculateLayoutInputVertical() override { calcAlongAxis(1); }
  void setLayoutHorizontal() override { setChildrenAlongAxis(0); }
  void setLayoutVertical() override { setChildrenAlongAxis(1); }
};

}  // namespace engine::ui
