#include "ui/text/CanvasElement3D.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/scene/Registry.h"
#include "tween/Shortcuts.h"
#include "tween/TweenManager.h"

namespace DeziDUzadu {

void CanvasElement3D::onCreate() {
  UiBehaviour::onCreate();
  initialize();
}

void CanvasElement3D::onRectDimensionsChanged() {
  UiBehaviour::onRectDimensionsChanged();
  if (initialized && autoUpdate) scaleMesh();
}

void CanvasElement3D::initialize() {
  rectangle.reset(rectTransform());
  meshrenderer.reset(object().getComponentInChildren<engine::MeshRenderer>());
  if (!meshrenderer) return;
  TweenManager::instance();  // so that the fits ease from the first one on
  meshtransform.reset(&meshrenderer->transform());
  initialized = true;
  scaleMesh();
}

void CanvasElement3D::scaleMesh() {
  if (!meshrenderer || !meshtransform || !rectangle) return;  // the mesh was destroyed since
  if (centerMesh) {
    meshtransform->setLocalPosition({0, 0, 0});
    meshtransform->setLocalPosition(meshtransform->localPosition() + offset);
  }
  const engine::Vec3 target = meshtransform->localScale() * fittingScaleFactor();
  if (!eased || !TweenManager::HasInstance()) {
    meshtransform->setLocalScale(target);
    return;
  }
  if (scaling) TweenManager::instance().stopTween(scaleRoutine);
  // Set before the tween starts: a tween of no length completes inside ScaleTo and clears it.
  scaling = true;
  scaleRoutine = ExtensionMethods::ScaleTo(*meshtransform, target, animationLength, easing, false,
                                           Tween::TweenRepeat::Once,
                                           [self = engine::Ref<CanvasElement3D>(this)] {
                                             if (self) self->scaling = false;
                                           });
}

float CanvasElement3D::fittingScaleFactor() {
  const engine::Vec2 v = calculateScaleFactor();
  float factor;
  switch (fitHeightOrWidth) {
    case Fit::height:
      factor = v.y;
      break;
    case Fit::width:
      factor = v.x;
      break;
    case Fit::best:
      factor = std::min(v.x, v.y);
      break;
    default:
      throw std::out_of_range("CanvasElement3D: no Fit " + std::to_string(static_cast<int>(fitHeightOrWidth)));
  }
  return std::isfinite(factor) ? factor : 1;
}

engine::Vec2 CanvasElement3D::calculateScaleFactor() {
  const engine::Bounds rectangleBounds = getBoundsForRectangle();
  const engine::Bounds meshBounds = meshrenderer->worldBounds();
  return {rectangleBounds.size.x / meshBounds.size.x, rectangleBounds.size.y / meshBounds.size.y};
}

engine::Bounds CanvasElement3D::getBoundsForRectangle() {
  engine::Bounds bounds{transform().position(), {0, 0, 0}};
  cornersArray = rectangle->worldCorners();
  for (const engine::Vec3& corner : cornersArray) bounds.encapsulate(corner);
  return bounds;
}

void CanvasElement3D::describe(engine::scene::TypeBuilder<CanvasElement3D>& t) {
  engine::scene::registerEnum<CanvasElement3D::Fit>("CanvasElement3D.Fit", {{"height", 0}, {"width", 1}, {"best", 2}});
  t.field("autoUpdate", &CanvasElement3D::autoUpdate);
  t.field("centerMesh", &CanvasElement3D::centerMesh);
  t.field("offset", &CanvasElement3D::offset);
  t.field("fitHeightOrWidth", &CanvasElement3D::fitHeightOrWidth);
  t.field("eased", &CanvasElement3D::eased);
  t.field("easing", &CanvasElement3D::easing);
  t.field("animationLength", &CanvasElement3D::animationLength);
  t.method("initialize", &CanvasElement3D::initialize);
  t.method("scaleMesh", &CanvasElement3D::scaleMesh);
}

}  // namespace DeziDUzadu
