/*
 * Derives size and position from the anchors whenever they are asked for, climbing through parent
 * rectangles as far as these go. The inherited `storedLocalPosition_` holds an offset from the
 * anchor reference point here, so the two local position methods add or subtract that point. Every
 * setter ends in markDirty(), because the transform depends on these values.
 */
#include "platform/core/RectTransform.h"

#include "platform/core/SceneObject.h"

namespace engine {

void RectTransform::setAnchorMin(Vec2 v) { anchorMin_ = v; markDirty(); }
void RectTransform::setAnchorMax(Vec2 v) { anchorMax_ = v; markDirty(); }
void RectTransform::setAnchors(Vec2 min, Vec2 max) { anchorMin_ = min; anchorMax_ = max; markDirty(); }
void RectTransform::setPivot(Vec2 v) { pivot_ = v; markDirty(); }
void RectTransform::setSizeDelta(Vec2 v) { sizeDelta_ = v; markDirty(); }

void RectTransform::setAnchoredPosition(Vec2 v) {
  storedLocalPosition_.x = v.x;
  storedLocalPosition_.y = v.y;
  markDirty();
}

void RectTransform::setAnchoredPosition3D(Vec3 v) {
  storedLocalPosition_ = v;
  markDirty();
}

Vec2 RectTransform::parentSize() const {
  Transform* p = parent();
  // Without a rectangle as parent the anchors add nothing, and the size delta is the whole size.
  if (!p || !p->isRect()) return {};
  return static_cast<RectTransform*>(p)->rect().size();
}

Vec2 RectTransform::anchorReference() const {
  Transform* p = parent();
  if (!p || !p->isRect()) return {};
  Rect pr = static_cast<RectTransform*>(p)->rect();
  // The pivot picks a point between the anchors: 0.2 and 0.6 with pivot 0.5 give 0.4 of the
  // parent's size.
  Vec2 anchor = anchorMin_ + Vec2::scale(anchorMax_ - anchorMin_, pivot_);
  return pr.min() + Vec2::scale(pr.size(), anchor);
}

Rect RectTransform::rect() const {
  Vec2 size = Vec2::scale(parentSize(), anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
  Vec2 parent = parentSize();
  // Solves rect() for the delta: a width of 150 in a parent of 200 with anchors 0.25 and 0.75
  // needs 50.
  if (axis == Axis::Horizontal) sizeDelta_.x = size - parent.x * (anchorMax_.x - anchorMin_.x);
  else sizeDelta_.y = size - parent.y * (anchorMax_.y - anchorMin_.y);
  markDirty();
}

Vec3 RectTransform::localPositionFromAnchors() const {
  Vec2 ref = anchorReference();
  return {ref.x + storedLocalPosition_.x, ref.y + storedLocalPosition_.y, storedLocalPosition_.z};
}

void RectTransform::setLocalPositionKeepingAnchors(Vec3 local) {
  Vec2 ref = anchorReference();
  storedLocalPosition_ = {local.x - ref.x, local.y - ref.y, local.z};
  markDirty();
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
  Rect r = rect();
  const Mat4& m = localToWorld();
  return {m.transformPoint({r.x, r.y, 0}), m.transformPoint({r.x, r.yMax(), 0}),
          m.transformPoint({r.xMax(), r.yMax(), 0}), m.transformPoint({r.xMax(), r.y, 0})};
}

}  // namespace engine
