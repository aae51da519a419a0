/*
 * Keeps local placement as the source of truth and derives the world matrix from it on demand.
 * Setters store a local value and mark the object and its descendants dirty; the next world read
 * rebuilds the matrix, parent first, and caches it. World setters convert into the parent's space
 * and go through the local setters. World rotation and scale bypass the matrix and are combined up
 * the parent chain.
 */
#include "platform/core/Transform.h"

#include "platform/core/RectTransform.h"
#include "platform/core/SceneObject.h"

namespace engine {

Transform* Transform::parent() const {
  SceneObject* p = object().parent();
  return p ? &p->transform() : nullptr;
}

Vec3 Transform::localPosition() const {
  if (isRect_) return static_cast<const RectTransform*>(this)->localPositionFromAnchors();
  return storedLocalPosition_;
}

void Transform::setLocalPosition(Vec3 p) {
  if (isRect_) {
    static_cast<RectTransform*>(this)->setLocalPositionKeepingAnchors(p);
    return;
  }
  storedLocalPosition_ = p;
  markDirty();
}

void Transform::setLocalRotation(Quat q) {
  localRotation_ = q.normalized();
  markDirty();
}

void Transform::setLocalScale(Vec3 s) {
  localScale_ = s;
  markDirty();
}

void Transform::markDirty() {
  // A clean object always has a clean parent, so a dirty one already has dirty descendants.
  if (dirty_) return;
  dirty_ = true;
  SceneObject& o = object();
  for (std::size_t i = 0, n = o.childCount(); i < n; ++i) o.child(i)->transform().markDirty();
}

// Unlike markDirty(), does not stop at an object that is already dirty, so it also reaches clean
// objects below one.
void Transform::invalidateSubtree() {
  dirty_ = true;
  SceneObject& o = object();
  for (std::size_t i = 0, n = o.childCount(); i < n; ++i) o.child(i)->transform().invalidateSubtree();
}

void Transform::refresh() const {
  if (!dirty_) return;
  Mat4 local = Mat4::trs(localPosition(), localRotation_, localScale_);
  // Asking the parent for its matrix refreshes it first, which keeps the rule markDirty() relies
  // on: a clean object has a clean parent.
  if (Transform* p = parent()) world_ = p->localToWorld() * local;
  else world_ = local;
  dirty_ = false;
}

const Mat4& Transform::localToWorld() const {
  refresh();
  return world_;
}

Vec3 Transform::position() const {
  const Mat4& m = localToWorld();
  return {m.m[12], m.m[13], m.m[14]};
}

void Transform::setPosition(Vec3 world) {
  Transform* p = parent();
  setLocalPosition(p ? p->inverseTransformPoint(world) : world);
}

Quat Transform::rotation() const {
  Quat q = localRotation_;
  for (Transform* p = parent(); p; p = p->parent()) q = p->localRotation_ * q;
  return q;
}

void Transform::setRotation(Quat world) {
  Transform* p = parent();
  setLocalRotation(p ? p->rotation().inverse() * world : world);
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  // A product per axis, so the skew that a rotated child gets under an unevenly scaled parent is
  // not reflected.
  for (Transform* p = parent(); p; p = p->parent()) s = Vec3::scale(s, p->localScale_);
  return s;
}

void Transform::translate(Vec3 delta, Space space) {
  Vec3 worldDelta = space == Space::Self ? rotation() * delta : delta;
  setPosition(position() + worldDelta);
}

// With point (1,0,0), position (3,0,0) and 180 degrees about y, the offset (2,0,0) becomes
// (-2,0,0) and the object lands at (-1,0,0).
void Transform::rotateAround(Vec3 point, Vec3 axis, float degrees) {
  Quat turn = Quat::axisAngle(axis, degrees);
  Vec3 offset = position() - point;
  setPosition(point + turn * offset);
  setRotation((turn * rotation()).normalized());
}

}  // namespace engine
