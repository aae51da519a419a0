#include "ui/text/CanvasElement3D.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/core/Camera.h"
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
  const Fitting fit = fitting();
  if (centerMesh) meshtransform->setPosition(meshtransform->position() + fit.shift);
  const engine::Vec3 target = meshtransform->localScale() * fit.factor;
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

float CanvasElement3D::fittingScaleFactor() { return fitting().factor; }

CanvasElement3D::Fitting CanvasElement3D::fitting() {
  const engine::Bounds target = getBoundsForRectangle();
  const engine::Camera* camera = engine::Camera::main();
  // Through a perspective camera the drawn size does not grow in proportion to the scale (the
  // near side grows faster), and a mesh off the camera's axis is drawn off its centre: a few
  // corrections measured at the new scale and place bring it onto the rectangle.
  const int passes = camera ? 1 + kPerspectiveCorrections : 1;
  Fitting fit;
  for (int pass = 0; pass < passes; ++pass) {
    const engine::Rect drawn = drawnMesh(fit);
    fit.factor *= chosenFactor({target.size.x / drawn.width, target.size.y / drawn.height});
    if (!std::isfinite(fit.factor)) return {};
    if (camera && centerMesh) fit.shift = fit.shift + screenShift(*camera, fit, target.center - drawn.center());
  }
  return fit;
}

float CanvasElement3D::chosenFactor(engine::Vec2 v) const {
  switch (fitHeightOrWidth) {
    case Fit::height:
      return v.y;
    case Fit::width:
      return v.x;
    case Fit::best:
      return std::min(v.x, v.y);
  }
  throw std::out_of_range("CanvasElement3D: no Fit " + std::to_string(static_cast<int>(fitHeightOrWidth)));
}

// The main camera draws the mesh: it is measured by its vertices' projections on the screen
// (where the rectangle lies too). Without a camera, by its world bounds.
engine::Rect CanvasElement3D::drawnMesh(const Fitting& fit) const {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) {
    const engine::Bounds bounds = meshrenderer->worldBounds();
    const engine::Vec3 size = bounds.size * fit.factor;
    return {bounds.center.x - size.x / 2, bounds.center.y - size.y / 2, size.x, size.y};
  }
  const engine::Mat4& toWorld = meshtransform->localToWorld();
  const engine::Vec3 pivot = meshtransform->position();
  bool first = true;
  engine::Vec2 low{0, 0}, high{0, 0};
  for (const engine::Vec3& vertex : meshrenderer->mesh().positions) {
    const engine::Vec3 world = pivot + fit.shift + (toWorld.transformPoint(vertex) - pivot) * fit.factor;
    const engine::Vec3 onScreen = camera->worldToScreenPoint(world);
    const engine::Vec2 p{onScreen.x, onScreen.y};
    low = first ? p : engine::Vec2{std::min(low.x, p.x), std::min(low.y, p.y)};
    high = first ? p : engine::Vec2{std::max(high.x, p.x), std::max(high.y, p.y)};
    first = false;
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// The world move of the mesh, at its depth, that moves its drawing by `onScreen`.
engine::Vec3 CanvasElement3D::screenShift(const engine::Camera& camera, const Fitting& fit,
                                          engine::Vec3 onScreen) const {
  const engine::Vec3 at = meshtransform->position() + fit.shift;
  const engine::Vec3 seen = camera.worldToScreenPoint(at);
  return camera.screenToWorldPoint({seen.x + onScreen.x, seen.y + onScreen.y, seen.z}) - at;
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
