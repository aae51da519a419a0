/*
 * Keeps one program-wide table of the properties a clip can name. The placement and activity
 * entries go in during static initialisation, and other code appends through the same registration
 * call. A lookup walks the table in registration order and hands out a pointer into it, which
 * stays valid because entries are appended and not removed.
 */
#include "platform/anim/AnimatedProperty.h"

#include <deque>

#include "platform/core/RectTransform.h"

namespace engine {
namespace {

// A deque keeps every registered property where it is: clips hold pointers to them.
std::deque<AnimatedProperty>& propertyRegistry() {
  // Built on the first call, so a registration made during another file's static initialisation
  // already finds the table there.
  static std::deque<AnimatedProperty> properties;
  return properties;
}

float localEulerZ(Object& o) { return static_cast<Transform&>(o).localEulerAngles().z; }
// Reads all three angles and writes them back with the new z, leaving x and y as the transform
// reports them.
void setLocalEulerZ(Object& o, float degrees) {
  auto& t = static_cast<Transform&>(o);
  Vec3 e = t.localEulerAngles();
  t.setLocalEulerAngles({e.x, e.y, degrees});
}

[[maybe_unused]] const bool placementProperties = [] {
  using T = Transform;
  using R = RectTransform;
  registerAnimatedProperty(
      channelProperty<T, Vec3, &T::localPosition, &T::setLocalPosition, &Vec3::x>("localPosition.x"));
  registerAnimatedProperty(
      channelProperty<T, Vec3, &T::localPosition, &T::setLocalPosition, &Vec3::y>("localPosition.y"));
  registerAnimatedProperty(
      channelProperty<T, Vec3, &T::localPosition, &T::setLocalPosition, &Vec3::z>("localPosition.z"));
  registerAnimatedProperty(channelProperty<T, Vec3, &T::localScale, &T::setLocalScale, &Vec3::x>("localScale.x"));
  registerAnimatedProperty(channelProperty<T, Vec3, &T::localScale, &T::setLocalScale, &Vec3::y>("localScale.y"));
  registerAnimatedProperty(channelProperty<T, Vec3, &T::localScale, &T::setLocalScale, &Vec3::z>("localScale.z"));
  registerAnimatedProperty({"localEulerAngles.z", false, &componentOf<T>, &localEulerZ, &setLocalEulerZ});
  registerAnimatedProperty(
      channelProperty<R, Vec2, &R::anchoredPosition, &R::setAnchoredPosition, &Vec2::x>("anchoredPosition.x"));
  registerAnimatedProperty(
      channelProperty<R, Vec2, &R::anchoredPosition, &R::setAnchoredPosition, &Vec2::y>("anchoredPosition.y"));
  registerAnimatedProperty(channelProperty<R, Vec2, &R::sizeDelta, &R::setSizeDelta, &Vec2::x>("sizeDelta.x"));
  registerAnimatedProperty(channelProperty<R, Vec2, &R::sizeDelta, &R::setSizeDelta, &Vec2::y>("sizeDelta.y"));
  // Stepped, so a clip holds each key until the next; writing 0.5 or more switches the object on,
  // 0.49 switches it off.
  registerAnimatedProperty({"active", true, [](SceneObject& o) -> Object* { return &o; },
                            [](Object& o) { return static_cast<SceneObject&>(o).activeSelf() ? 1.0f : 0.0f; },
                            [](Object& o, float v) { static_cast<SceneObject&>(o).setActive(v >= 0.5f); }});
  return true;
}();

}  // namespace

const AnimatedProperty* findAnimatedProperty(std::string_view name) {
  // The first match wins: a later entry under a name already taken is stored but not found.
  for (const AnimatedProperty& p : propertyRegistry())
    if (p.name == name) return &p;
  return nullptr;
}

bool registerAnimatedProperty(AnimatedProperty property) {
  propertyRegistry().push_back(std::move(property));
  return true;
}

}  // namespace engine
