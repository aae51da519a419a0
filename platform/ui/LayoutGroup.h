// Base of the layout groups: padding, the alignment of the children within the free space,
// and the sizes that the group reports for itself from its children. A group rebuilds when its
// fields change, and it notices by itself when its children change (added, removed, switched
// on or off, resized) or its own size changes: the layout phase compares a cheap fingerprint
// of those, so an unchanged frame costs one pass over the children and no rebuild.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/RectTransform.h"
#include "platform/scene/Describe.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/RectOffset.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/UiBehaviour.h"

namespace engine::ui {

class LayoutGroup : public UiBehaviour, public ILayoutElement, public ILayoutGroup {
 public:
  static void describe(engine::scene::TypeBuilder<LayoutGroup>& t);
  const RectOffset& padding() const { return padding_; }
  void setPadding(RectOffset padding) { change(padding_, padding); }
  TextAnchor childAlignment() const { return childAlignment_; }
  void setChildAlignment(TextAnchor alignment) { change(childAlignment_, alignment); }

  // Collects the children that take part (active rectangles not ignoring layout).
  void calculateLayoutInputHorizontal() override;
  float minWidth() const override { return totalMin_.x; }
  float preferredWidth() const override { return totalPreferred_.x; }
  float flexibleWidth() const override { return totalFlexible_.x; }
  float minHeight() const override { return totalMin_.y; }
  float preferredHeight() const override { return totalPreferred_.y; }
  float flexibleHeight() const override { return totalFlexible_.y; }
  int layoutPriority() const override { return 0; }

  void onEnable() override;
  void onDisable() override;

  // Layout phase: marks the scene's groups whose fingerprint changed since they were last laid out.
  static void markChangedGroups(Scene& scene);
  // After a rebuild: what the groups look like now is what they were laid out for.
  static void rememberLayouts(Scene& scene);

 protected:
  template <class T>
  void change(T& field, T value) {
    if (field == value) return;
    field = value;
    markDirty();
  }
  void markDirty();

  float size(int axis) const;
  float totalMin(int axis) const { return axis == 0 ? totalMin_.x : totalMin_.y; }
  float totalPreferred(int axis) const { return axis == 0 ? totalPreferred_.x : totalPreferred_.y; }
  float totalFlexible(int axis) const { return axis == 0 ? totalFlexible_.x : totalFlexible_.y; }
  void setLayoutInputForAxis(float min, float preferred, float flexible, int axis);
  // 0, 0.5 or 1: where along the axis the children sit in free space (vertical counts from the top).
  float alignmentOnAxis(int axis) const;
  // Where content of this size starts along the axis, from the left or top edge.
  float startOffset(int axis, float requiredSpaceWithoutPadding) const;
  // Anchors the child at the left or top edge and places it `position` in from it.
  static void setChildAlongAxis(RectTransform& child, int axis, float position, float size);

  // Valid during a rebuild only: refreshed by calculateLayoutInputHorizontal.
  std::vector<RectTransform*> rectChildren_;

 private:
  std::uint64_t fingerprint() const;

  RectOffset padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
  Vec2 totalMin_, totalPreferred_, totalFlexible_;
  std::uint64_t laidOutFor_ = 0;
};

}  // namespace engine::ui
