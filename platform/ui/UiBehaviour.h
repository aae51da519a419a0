// Base of the user-interface components. It tells the drawing walk and the raycaster what a
// component is without a dynamic_cast per component (the walk visits thousands of them), and it
// reports changes of the rectangle's dimensions to the classes that ask for them.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine::ui {

// What a component means to the drawing walk.
enum class UiRole : std::uint8_t { None, Canvas, CanvasGroup, Graphic, Mask, RectMask2D };

class UiBehaviour : public Component {
 public:
  UiRole role() const { return role_; }

  // Every user-interface component makes its object a user-interface object (with a rectangle).
  // Classes that override this call it first.
  void onCreate() override;

  // Called in the layout phase after the rectangle's width or height changed (layout, screen
  // size, code), for classes that called watchRectDimensions().
  virtual void onRectDimensionsChanged() {}

 protected:
  explicit UiBehaviour(UiRole role = UiRole::None) : role_(role) {}
  // Polling costs a little every frame, so only classes that want the notice pay for it; call
  // from the constructor. The watch begins with the creation step, in the component's scene.
  void watchRectDimensions() { watchesRect_ = true; }

 private:
  UiRole role_;
  bool watchesRect_ = false;
};

namespace detail {
struct RoleEntry {
  const ComponentType* type = nullptr;
  UiRole role = UiRole::None;
};
// Direct-mapped by type: a UI rarely has more than a handful of component types, so misses are
// rare and a miss only costs the dynamic_cast that the cache saves.
extern RoleEntry roleCache[64];
UiRole lookUpRole(const Component& component);
}  // namespace detail

// The role of any component, cached per component type.
inline UiRole uiRoleOf(const Component& component) {
  const ComponentType* type = &component.type();
  const detail::RoleEntry& entry = detail::roleCache[(reinterpret_cast<std::uintptr_t>(type) >> 4) & 63];
  return entry.type == type ? entry.role : detail::lookUpRole(component);
}

// Calls onRectDimensionsChanged on the scene's watchers whose rectangle changed size since last time.
void notifyRectDimensionChanges(Scene& scene);

}  // namespace engine::ui
