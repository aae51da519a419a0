// Children in a row or a column. Along the group's axis they are laid out one after another
// with spacing: each gets its min size, then shares of the space up to its preferred size, then
// the rest by flexible size (force expand makes every child flexible). Across the axis each
// fills the inner size between its min and (when flexible) the whole size, or its preferred.
// Without control of a size, a child keeps its own size and is only placed.
#pragma once

#include "platform/scene/Describe.h"
#include "platform/ui/LayoutGroup.h"

namespace engine::ui {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  static void describe(engine::scene::TypeBuilder<HorizontalOrVerticalLayoutGroup>& t);
  void calculateLayoutInputHorizontal() override {
    LayoutGroup::calculateLayoutInputHorizontal();
    calcAlongAxis(0);
  }
  void calculateLayoutInputVertical() override { calcAlongAxis(1); }
  void setLayoutHorizontal() override { setChildrenAlongAxis(0); }
  void setLayoutVertical() override { setChildrenAlongAxis(1); }

  float spacing() const { return spacing_; }
  void setSpacing(float spacing) { change(spacing_, spacing); }
  bool childForceExpandWidth() const { return forceExpand_[0]; }
  void setChildForceExpandWidth(bool expand) { change(forceExpand_[0], expand); }
  bool childForceExpandHeight() const { return forceExpand_[1]; }
  void setChildForceExpandHeight(bool expand) { change(forceExpand_[1], expand); }
  bool childControlWidth() const { return controlSize_[0]; }
  void setChildControlWidth(bool control) { change(controlSize_[0], control); }
  bool childControlHeight() const { return controlSize_[1]; }
  void setChildControlHeight(bool control) { change(controlSize_[1], control); }
  // Lays the children out last to first.
  bool reverseArrangement() const { return reverse_; }
  void setReverseArrangement(bool reverse) { change(reverse_, reverse); }

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
  void calcAlongAxis(int axis);
  void setChildrenAlongAxis(int axis);

 private:
  struct ChildSizes {
    float min, preferred, flexible;
  };
  ChildSizes childSizes(const RectTransform& child, int axis) const;
  // The axis across the group's direction, where every child has the whole inner size.
  bool across(int axis) const { return vertical_ != (axis == 1); }

  bool vertical_;
  float spacing_ = 0;
  bool forceExpand_[2] = {true, true};
  bool controlSize_[2] = {true, true};
  bool reverse_ = false;
};

}  // namespace engine::ui
