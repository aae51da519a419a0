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
  // once, for instance from the constructor.
  void watchRectDimensions();

 private:
  UiRole role_;
};

// The role of any component, cached per component type.
UiRole uiRoleOf(const Component& component);

// Calls onRectDimensionsChanged on the watchers whose rectangle changed size since last time.
void notifyRectDimensionChanges();

}  // namespace engine::ui
