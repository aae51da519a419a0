// Scales a root canvas with the screen: designed for a reference resolution, it matches the
// screen's width, its height, or a blend of both (0 = width, 1 = height), blended in log2 space
// so that a screen twice as wide and half as high scales by 1 at the middle setting.
#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Describe.h"
#include "platform/ui/UiBehaviour.h"

namespace engine::ui {

class CanvasScaler : public UiBehaviour {
 public:
  static void describe(engine::scene::TypeBuilder<CanvasScaler>& t);
  Vec2 referenceResolution() const { return referenceResolution_; }
  void setReferenceResolution(Vec2 resolution);
  float matchWidthOrHeight() const { return match_; }
  void setMatchWidthOrHeight(float match);

  float scaleFor(Vec2 screenSize) const;
  // Gives the canvas on this object the scale for the current screen.
  void apply();

  void onEnable() override { apply(); }

 private:
  Vec2 referenceResolution_{1080, 1920};
  float match_ = 0;
};

}  // namespace engine::ui
