// CanvasScaler: the scale factor for a screen, blended between width and height in log2.
#include "platform/ui/CanvasScaler.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Canvas.h"

namespace engine::ui {

void CanvasScaler::setReferenceResolution(Vec2 resolution) {
  referenceResolution_ = resolution;
  if (isActiveAndEnabled()) apply();
}

void CanvasScaler::setMatchWidthOrHeight(float match) {
  match_ = clamp01(match);
  if (isActiveAndEnabled()) apply();
}

float CanvasScaler::scaleFor(Vec2 screen) const {
  if (!(referenceResolution_.x > 0 && referenceResolution_.y > 0 && screen.x > 0 && screen.y > 0)) return 1;
  float logWidth = std::log2(screen.x / referenceResolution_.x);
  float logHeight = std::log2(screen.y / referenceResolution_.y);
  return std::exp2(lerp(logWidth, logHeight, match_));
}

void CanvasScaler::apply() {
  if (Canvas* canvas = getComponent<Canvas>(); canvas && canvas->isRootCanvas())
    canvas->setScaleFactor(scaleFor(engine().screenSize()));
}

}  // namespace engine::ui

using engine::ui::CanvasScaler;

void CanvasScaler::describe(engine::scene::TypeBuilder<CanvasScaler>& t) {
  t.property("referenceResolution", &CanvasScaler::referenceResolution, &CanvasScaler::setReferenceResolution);
  t.property("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight, &CanvasScaler::setMatchWidthOrHeight);
}
