// Base of everything the user interface draws. A graphic is data: the renderer turns it into
// pixels from the walk in drawing order (GraphicWalk.h); the raycaster finds it under pointers.
#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Describe.h"
#include "platform/ui/UiBehaviour.h"

namespace engine::ui {

class Graphic : public UiBehaviour {
 public:
  static void describe(engine::scene::TypeBuilder<Graphic>& t);
  const Color& color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  // Whether pointer rays stop at this graphic.
  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool target) { raycastTarget_ = target; }

  // Multiplier of the colour set at run time by controls (tint states, a toggle's checkmark);
  // it is not part of the scene.
  const Color& tint() const { return tint_; }
  void setTint(Color tint) { tint_ = tint; }
  Color displayedColor() const { return color_ * tint_; }

 protected:
  Graphic() : UiBehaviour(UiRole::Graphic) {}
  // Tells the layout that this graphic's preferred size changed.
  void setLayoutDirty();

 private:
  Color color_ = Color::white();
  Color tint_ = Color::white();
  bool raycastTarget_ = true;
};

}  // namespace engine::ui
