// Sizes and places a row's or column's children along and across its axis.
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/scene/Registry.h"
#include "platform/ui/detail/LayoutUtility.h"

namespace engine::ui {

// Computes one axis at a time, for rows and columns alike. calcAlongAxis adds up the children's
// sizes along the group's direction, or takes the largest across it, and stores the totals;
// setChildrenAlongAxis reads those totals against the actual size to share out the space. The
// totals of an axis must therefore be current before its children are placed. Both passes take
// their figures from childSizes, so sums and placement agree.
HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::childSizes(const RectTransform& child,
                                                                                        int axis) const {
  ChildSizes s;
  if (controlSize_[axis]) {
    s = {LayoutUtility::minSize(child, axis), LayoutUtility::preferredSize(child, axis),
         LayoutUtility::flexibleSize(child, axis)};
  } else {
    float own = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
    s = {own, own, 0};
  }
  // A larger flexible size is kept: 3 stays 3, 0 becomes 1.
  if (forceExpand_[axis]) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

void HorizontalOrVerticalLayoutGroup::calcAlongAxis(int axis) {
  float pad = axis == 0 ? padding().horizontal() : padding().vertical();
  float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
  for (const RectTransform* child : rectChildren_) {
    ChildSizes s = childSizes(*child, axis);
    if (across(axis)) {
      totalMin = std::max(s.min + pad, totalMin);
      totalPreferred = std::max(s.preferred + pad, totalPreferred);
      totalFlexible = std::max(s.flexible, totalFlexible);
    } else {
      totalMin += s.min + spacing_;
      totalPreferred += s.preferred + spacing_;
      totalFlexible += s.flexible;
    }
  }
  // The loop added a gap after every child, but n children have n - 1 gaps; an empty group must
  // not drop below its padding.
  if (!across(axis) && !rectChildren_.empty()) {
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  // A preferred total below the min would make the interpolation range in setChildrenAlongAxis
  // negative.
  setLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::setChildrenAlongAxis(int axis) {
  float size = this->size(axis);
  float alignment = alignmentOnAxis(axis);
  auto place = [&](RectTransform& child, float position, float space) {
    if (controlSize_[axis]) {
      setChildAlongAxis(child, axis, position, space);
    } else {
      float own = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
      // The child only shifts within its slot: a size of 40 in a space of 100 with alignment 0.5
      // moves by 30.
      setChildAlongAxis(child, axis, position + (space - own) * alignment, own);
    }
  };
  std::size_t count = rectChildren_.size();
  // Reversing changes only which child takes each slot; positions still run from the start edge.
  auto childAt = [&](std::size_t i) -> RectTransform& { return *rectChildren_[reverse_ ? count - 1 - i : i]; };

  if (across(axis)) {
    float inner = size - (axis == 0 ? padding().horizontal() : padding().vertical());
    for (std::size_t i = 0; i < count; ++i) {
      RectTransform& child = childAt(i);
      ChildSizes s = childSizes(child, axis);
      // With an inner size of 80, min 20 and preferred 50, the child gets 50, or 80 when flexible;
      // a min of 100 overflows. The max calls keep the upper bound at or above the min, as
      // std::clamp requires.
      float space = std::clamp(inner, s.min, s.flexible > 0 ? std::max(s.min, size) : std::max(s.min, s.preferred));
      place(child, startOffset(axis, space), space);
    }
    return;
  }

  float position = axis == 0 ? padding().left : padding().top;
  float flexibleShare = 0;
  float surplus = size - totalPreferred(axis);
  if (surplus > 0) {
    if (totalFlexible(axis) == 0)
      position = startOffset(axis, totalPreferred(axis) - (axis == 0 ? padding().horizontal() : padding().vertical()));
    else
      flexibleShare = surplus / totalFlexible(axis);
  }
  // Between the total min and the total preferred size, every child grows by the same fraction.
  float towardsPreferred = 0;
  // Equal totals would divide by zero, so the fraction then stays 0.
  if (totalMin(axis) != totalPreferred(axis))
    towardsPreferred = clamp01((size - totalMin(axis)) / (totalPreferred(axis) - totalMin(axis)));
  for (std::size_t i = 0; i < count; ++i) {
    RectTransform& child = childAt(i);
    ChildSizes s = childSizes(child, axis);
    // Take mins 20 and 40, preferred 50 and 100, spacing 10 and no padding: the totals are 70 and
    // 160. A size of 115 gives fraction 0.5 and spaces 35 and 70. A size of 200 leaves 40 over,
    // which flexible sizes 1 and 3 split into 10 and 30.
    float space = lerp(s.min, s.preferred, towardsPreferred) + s.flexible * flexibleShare;
    place(child, position, space);
    position += space + spacing_;
  }
}

}  // namespace engine::ui

using engine::ui::HorizontalOrVerticalLayoutGroup;

void HorizontalOrVerticalLayoutGroup::describe(engine::scene::TypeBuilder<HorizontalOrVerticalLayoutGroup>& t) {
  t.base<engine::ui::LayoutGroup>();
  t.property("spacing", &HorizontalOrVerticalLayoutGroup::spacing, &HorizontalOrVerticalLayoutGroup::setSpacing);
  t.property("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth,
             &HorizontalOrVerticalLayoutGroup::setChildForceExpandWidth);
  t.property("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight,
             &HorizontalOrVerticalLayoutGroup::setChildForceExpandHeight);
  t.property("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth,
             &HorizontalOrVerticalLayoutGroup::setChildControlWidth);
  t.property("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight,
             &HorizontalOrVerticalLayoutGroup::setChildControlHeight);
  t.property("reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverseArrangement,
             &HorizontalOrVerticalLayoutGroup::setReverseArrangement);
}
