// LayoutGroup: the fingerprints that notice changed children, and placing a child along an axis.
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cstring>

#include "platform/core/LiveComponents.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"
#include "platform/ui/detail/LayoutRebuilder.h"
#include "platform/ui/detail/LayoutUtility.h"

namespace engine::ui {
namespace {

// Folds values one after another into a single number. Each step depends on the result so far, so
// the order of the values counts as well as the values themselves.
struct Fingerprint {
  std::uint64_t value = 0xcbf29ce484222325ull;
  void add(std::uint64_t v) { value = (value ^ v) * 0x100000001b3ull + (value >> 29); }
  void add(float f) {
    std::uint32_t bits;
    // Mixes the exact bits of the float, without rounding, so even a tiny resize counts as a
    // change.
    std::memcpy(&bits, &f, sizeof bits);
    add(static_cast<std::uint64_t>(bits));
  }
  void add(Vec2 v) {
    add(v.x);
    add(v.y);
  }
};

}  // namespace

void LayoutGroup::onEnable() {
  // markChangedGroups and rememberLayouts walk this list of raw pointers, so each entry made here
  // must be erased in onDisable.
  liveComponents<LayoutGroup>(object().scene()).push_back(this);
  markDirty();
}

void LayoutGroup::onDisable() {
  std::erase(liveComponents<LayoutGroup>(object().scene()), this);
  // markDirty() would not do here: it asks for an enabled component, while the parent's layout has
  // to be redone because this one is going away.
  if (RectTransform* rect = rectTransform(); rect && object().activeInHierarchy()) markLayoutForRebuild(*rect);
}

void LayoutGroup::markDirty() {
  if (RectTransform* rect = rectTransform(); rect && isActiveAndEnabled()) markLayoutForRebuild(*rect);
}

// Covers the group's own size and, for each child, its identity, active flag and sizeDelta.
// Positions and anchors are left out, so moving a child by itself does not trigger a new layout.
std::uint64_t LayoutGroup::fingerprint() const {
  Fingerprint f;
  const SceneObject& o = object();
  if (const RectTransform* rect = rectTransform()) f.add(rect->rect().size());
  for (std::size_t i = 0; i < o.childCount(); ++i) {
    const SceneObject* child = o.child(i);
    f.add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(child)));
    f.add(static_cast<std::uint64_t>(child->activeSelf()));
    if (const RectTransform* r = child->rectTransform()) f.add(r->sizeDelta());
  }
  return f.value;
}

// Only marks. laidOutFor_ stays as it was until rememberLayouts runs after the rebuild.
void LayoutGroup::markChangedGroups(Scene& scene) {
  for (LayoutGroup* g : liveComponents<LayoutGroup>(scene))
    if (g->fingerprint() != g->laidOutFor_) g->markDirty();
}

void LayoutGroup::rememberLayouts(Scene& scene) {
  // Has to follow the rebuild: setChildAlongAxis may change the children's sizeDelta, and a
  // fingerprint taken earlier would then differ again in the next frame.
  for (LayoutGroup* g : liveComponents<LayoutGroup>(scene)) g->laidOutFor_ = g->fingerprint();
}

void LayoutGroup::calculateLayoutInputHorizontal() {
  // The list is filled in the horizontal pass only; the vertical pass, which comes later in a
  // rebuild, finds the same children in it.
  rectChildren_.clear();
  const SceneObject& o = object();
  for (std::size_t i = 0; i < o.childCount(); ++i) {
    SceneObject* child = o.child(i);
    RectTransform* r = child->rectTransform();
    if (r && child->activeInHierarchy() && !LayoutUtility::ignoresLayout(*r)) rectChildren_.push_back(r);
  }
}

float LayoutGroup::size(int axis) const {
  Rect r = rectTransform() ? rectTransform()->rect() : Rect{};
  return axis == 0 ? r.width : r.height;
}

// Stores what the group reports for itself on one axis: x holds the widths and y the heights that
// the size getters return.
void LayoutGroup::setLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  (axis == 0 ? totalMin_.x : totalMin_.y) = min;
  (axis == 0 ? totalPreferred_.x : totalPreferred_.y) = preferred;
  (axis == 0 ? totalFlexible_.x : totalFlexible_.y) = flexible;
}

float LayoutGroup::alignmentOnAxis(int axis) const {
  Vec2 a = anchorFraction(childAlignment_);
  return axis == 0 ? a.x : a.y;
}

// With a size of 200, content of 100, a left padding of 10 and 20 in both paddings together, the
// surplus is 80, so centred content starts at 10 + 40 = 50. Content that is too large makes the
// surplus negative, and centring then lets it stick out on both sides.
float LayoutGroup::startOffset(int axis, float requiredSpaceWithoutPadding) const {
  float required = requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
  float surplus = size(axis) - required;
  return (axis == 0 ? padding_.left : padding_.top) + surplus * alignmentOnAxis(axis);
}

void LayoutGroup::setChildAlongAxis(RectTransform& child, int axis, float position, float size) {
  // Horizontal: from the parent's left edge; vertical: down from its top edge.
  Vec2 anchorMin = child.anchorMin(), anchorMax = child.anchorMax(), sizeDelta = child.sizeDelta();
  Vec2 anchored = child.anchoredPosition(), pivot = child.pivot();
  if (axis == 0) {
    // With both anchors on one edge the child no longer stretches with its parent, so sizeDelta is
    // its actual width. The y values stay as read.
    anchorMin.x = anchorMax.x = 0;
    sizeDelta.x = size;
    // anchoredPosition places the pivot, not the edge: position 10, size 100 and pivot 0.5 give
    // 60.
    anchored.x = position + size * pivot.x;
  } else {
    anchorMin.y = anchorMax.y = 1;
    sizeDelta.y = size;
    // y grows upwards and the pivot counts from the bottom, so the distance from the top edge is
    // negated: position 10, size 40 and pivot 0.5 give -10 - 20 = -30.
    anchored.y = -position - size * (1 - pivot.y);
  }
  // Setters are called only for values that differ, so laying out an unchanged child writes
  // nothing to it.
  if (child.anchorMin() != anchorMin || child.anchorMax() != anchorMax) child.setAnchors(anchorMin, anchorMax);
  if (child.sizeDelta() != sizeDelta) child.setSizeDelta(sizeDelta);
  if (child.anchoredPosition() != anchored) child.setAnchoredPosition(anchored);
}

}  // namespace engine::ui

using engine::ui::LayoutGroup;
using engine::ui::RectOffset;

void RectOffset::describe(engine::scene::StructBuilder<RectOffset>& t) {
  t.field("left", &RectOffset::left);
  t.field("right", &RectOffset::right);
  t.field("top", &RectOffset::top);
  t.field("bottom", &RectOffset::bottom);
}

void LayoutGroup::describe(engine::scene::TypeBuilder<LayoutGroup>& t) {
  t.property("padding", &LayoutGroup::padding, &LayoutGroup::setPadding);
  t.property("childAlignment", &LayoutGroup::childAlignment, &LayoutGroup::setChildAlignment);
}
