// A sprite drawn in the rectangle: stretched (Simple), nine-sliced by the sprite's border
// (Sliced), or cut by a fill amount (Filled: horizontally, vertically or as a 360° pie).
// Without a sprite it is a plain coloured rectangle. Its preferred size is the sprite's.
#pragma once

#include "platform/scene/Describe.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/Sprite.h"

namespace engine::ui {

class Image : public Graphic, public ILayoutElement {
 public:
  static void describe(engine::scene::TypeBuilder<Image>& t);
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  const Sprite& sprite() const { return sprite_; }
  void setSprite(Sprite sprite);
  Type type() const { return type_; }
  void setType(Type type);
  // Simple and Filled images keep the sprite's aspect, centred in the rectangle.
  bool preserveAspect() const { return preserveAspect_; }
  void setPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

  FillMethod fillMethod() const { return fillMethod_; }
  void setFillMethod(FillMethod method) { fillMethod_ = method; }
  // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
  // Radial360: 0 bottom, 1 right, 2 top, 3 left. Out-of-range values are clamped.
  int fillOrigin() const { return fillOrigin_; }
  void setFillOrigin(int origin);
  bool fillClockwise() const { return fillClockwise_; }
  void setFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
  // Part shown, 0..1 (clamped).
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float amount) { fillAmount_ = clamp01(amount); }

  float preferredWidth() const override;
  float preferredHeight() const override;

 private:
  Sprite sprite_;
  Type type_ = Type::Simple;
  bool preserveAspect_ = false;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  float fillAmount_ = 1;
};

}  // namespace engine::ui
