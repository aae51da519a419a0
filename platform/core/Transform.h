// Placement of a scene object: local position, rotation and scale relative to the parent.
// World values are derived and cached until something above changes.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

enum class Space { Self, World };

class Transform : public Component {
 public:
  Vec3 localPosition() const;
  void setLocalPosition(Vec3 p);
  Quat localRotation() const { return localRotation_; }
  void setLocalRotation(Quat q);
  // Degrees in [0, 360), as decomposed from the rotation.
  Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(Quat::euler(degrees)); }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s);

  Vec3 position() const;
  void setPosition(Vec3 world);
  Quat rotation() const;
  void setRotation(Quat world);
  Vec3 eulerAngles() const { return rotation().eulerAngles(); }
  void setEulerAngles(Vec3 degrees) { setRotation(Quat::euler(degrees)); }
  Vec3 lossyScale() const;

  // World directions of the local axes.
  Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }
  Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }
  Vec3 forward() const { return rotation() * Vec3{0, 0, 1}; }

  // Moves by `delta`, measured along the local axes (Self) or the world axes.
  void translate(Vec3 delta, Space space = Space::Self);
  // Turns about `axis` (world) through the world point `point`, by `degrees`.
  void rotateAround(Vec3 point, Vec3 axis, float degrees);

  const Mat4& localToWorld() const;
  Mat4 worldToLocal() const { return localToWorld().inverseAffine(); }
  Vec3 transformPoint(Vec3 local) const { return localToWorld().transformPoint(local); }
  Vec3 inverseTransformPoint(Vec3 world) const { return worldToLocal().transformPoint(world); }

  Transform* parent() const;
  [[nodiscard]] bool isRect() const { return isRect_; }

  // Invalidates the cached world placement of this object and everything below it.
  void markDirty();

 protected:
  explicit Transform(bool isRect) : isRect_(isRect) {}
  Vec3 storedLocalPosition_{};

 public:
  Transform() = default;

 private:
  friend class RectTransform;
  friend class SceneObject;
  void refresh() const;
  void invalidateSubtree();

  Quat localRotation_{};
  Vec3 localScale_{1, 1, 1};
  bool isRect_ = false;
  mutable bool dirty_ = true;
  mutable Mat4 world_{};
};

}  // namespace engine
