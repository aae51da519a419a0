// CanvasScaler: the scale factor for a screen, blended between width and height in log2.
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Canvas.h"

namespace engine::ui {

// Turns the screen size into a scale factor and hands it to the canvas on the same object. Each
// setter stores its value and, while the component is live, calls apply, which picks a reference
// resolution, works out the factor and passes it on if the canvas is a root. On a disabled
// component the setters only store, and enabling it applies the result.
void CanvasScaler::setReferenceResolution(Vec2 resolution) {
  referenceResolution_ = resolution;
  if (isActiveAndEnabled()) apply();
}

void CanvasScaler::setMatchWidthOrHeight(float match) {
  match_ = clamp01(match);
  if (isActiveAndEnabled()) apply();
}

void CanvasScaler::setScreenMatchMode(ScreenMatchMode mode) {
  mode_ = mode;
  if (isActiveAndEnabled()) apply();
}

void CanvasScaler::setLandscapeReferenceResolution(Vec2 resolution) {
  landscapeReference_ = resolution;
  if (isActiveAndEnabled()) apply();
}

Vec2 CanvasScaler::referenceFor(Vec2 screen) const {
  // Both sides must be positive for the landscape reference to count, so the default of zeros
  // leaves it off. A square screen is not wider than high and takes the ordinary reference.
  bool landscapeSet = landscapeReference_.x > 0 && landscapeReference_.y > 0;
  return landscapeSet && screen.x > screen.y ? landscapeReference_ : referenceResolution_;
}

float CanvasScaler::scaleFor(Vec2 screen) const {
  const Vec2 reference = referenceFor(screen);
  // Keeps zero and negative sides away from the divisions and logarithms below; a factor of 1
  // makes one canvas unit one pixel.
  if (!(reference.x > 0 && reference.y > 0 && screen.x > 0 && screen.y > 0)) return 1;
  float byWidth = screen.x / reference.x, byHeight = screen.y / reference.y;
  switch (mode_) {
    case ScreenMatchMode::Expand: return std::min(byWidth, byHeight);
    case ScreenMatchMode::Shrink: return std::max(byWidth, byHeight);
    case ScreenMatchMode::MatchWidthOrHeight: break;
  }
  // With ratios of 4 by width and 1 by height, the logarithms are 2 and 0; a match of 0.5 gives 1
  // and so a factor of 2, where a plain average would give 2.5.
  return std::exp2(lerp(std::log2(byWidth), std::log2(byHeight), match_));
}

void CanvasScaler::apply() {
  if (Canvas* canvas = getComponent<Canvas>(); canvas && canvas->isRootCanvas())
    canvas->setScaleFactor(scaleFor(engine().screenSize()));
}

}  // namespace engine::ui

using engine::ui::CanvasScaler;

void CanvasScaler::describe(engine::scene::TypeBuilder<CanvasScaler>& t) {
  // The numbers are the enumerators' own values, so a reordered enum needs this table changed with
  // it.
  engine::scene::registerEnum<engine::ui::ScreenMatchMode>("ScreenMatchMode",
                                                           {{"MatchWidthOrHeight", 0}, {"Expand", 1}, {"Shrink", 2}});
  t.property("referenceResolution", &CanvasScaler::referenceResolution, &CanvasScaler::setReferenceResolution);
  t.property("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight, &CanvasScaler::setMatchWidthOrHeight);
  t.property("screenMatchMode", &CanvasScaler::screenMatchMode, &CanvasScaler::setScreenMatchMode);
  t.property("landscapeReferenceResolution", &CanvasScaler::landscapeReferenceResolution,
             &CanvasScaler::setLandscapeReferenceResolution);
}
