// A small plot of one easing curve across its rectangle: time runs left to right, the value
// bottom to top, with faint guide lines where the value is 0 and 1. Curves that overshoot
// (elastic, back) are scaled down to fit, so every plot shows its whole curve.
//
//   {"type": "CurvePlot", "easing": "BounceOut", "color": "#4FE0B6", "lineWidth": 5}
#pragma once

#include "platform/scene/Describe.h"
#include "platform/ui/MeshGraphic.h"
#include "tween/Easing.h"

namespace DeziDUzadu {

class CurvePlot : public engine::ui::MeshGraphic {
 public:
  static void describe(engine::scene::TypeBuilder<CurvePlot>& t);
  EasingTypes easing() const { return easing_; }
  // A number that names no curve is refused with a log line; the plot keeps its curve.
  void setEasing(EasingTypes easing);
  float lineWidth() const { return lineWidth_; }
  void setLineWidth(float width);
  int samples() const { return samples_; }
  // Points along the curve; at least 2.
  void setSamples(int samples);

 protected:
  void populateMesh(engine::ui::UIMesh& mesh) override;

 private:
  EasingTypes easing_ = EasingTypes::Linear;
  EasingFunction curve_ = &Easing::Linear;
  float lineWidth_ = 5;
  int samples_ = 96;
};

}  // namespace DeziDUzadu
