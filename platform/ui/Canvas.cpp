// Canvas: the scene's list of enabled canvases and the fit of a root canvas over the screen.
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/LiveComponents.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"

namespace engine::ui {

// Keeps a list of enabled canvases for each scene and lays a root canvas over the screen. Enabling
// appends a canvas and disabling erases it, so the list is in enabling order, not drawing order. A
// root is fitted when it is enabled and again when its scale factor changes; a nested canvas
// stores its factor but is not fitted here.
const std::vector<Canvas*>& Canvas::all(Scene& scene) { return liveComponents<Canvas>(scene); }

void Canvas::onEnable() {
  liveComponents<Canvas>(object().scene()).push_back(this);
  if (isRootCanvas()) fitScreen(engine().screenSize());
}

void Canvas::onDisable() { std::erase(liveComponents<Canvas>(object().scene()), this); }

void Canvas::setScaleFactor(float factor) {
  // Written as a negation so that NaN is refused along with zero and negative factors; fitScreen
  // divides by the stored value.
  if (!(factor > 0) || factor == scaleFactor_) return;
  scaleFactor_ = factor;
  if (isActiveAndEnabled() && isRootCanvas()) fitScreen(engine().screenSize());
}

bool Canvas::isRootCanvas() const {
  SceneObject* parent = object().parent();
  return !parent || !parent->getComponentInParent<Canvas>();
}

void Canvas::fitScreen(Vec2 screen) {
  RectTransform* r = rectTransform();
  if (!r) return;
  // Only writes what differs: a write marks the whole tree's placement dirty.
  Vec2 size = screen / scaleFactor_;
  // A 1080 by 1920 screen at factor 2 gives a size of 540 by 960 units, a scale of 2 and a centre
  // at (540, 960).
  Vec3 centre{screen.x * 0.5f, screen.y * 0.5f, 0};
  Vec3 scale{scaleFactor_, scaleFactor_, 1};
  if (r->sizeDelta() != size) r->setSizeDelta(size);
  if (r->pivot() != Vec2{0.5f, 0.5f}) r->setPivot({0.5f, 0.5f});
  if (r->localRotation() != Quat{}) r->setLocalRotation({});
  if (r->localScale() != scale) r->setLocalScale(scale);
  if (r->position() != centre) r->setPosition(centre);
}

}  // namespace engine::ui

using engine::ui::Canvas;

void Canvas::describe(engine::scene::TypeBuilder<Canvas>& t) {
  t.property("sortingOrder", &Canvas::sortingOrder, &Canvas::setSortingOrder);
  t.property("overrideSorting", &Canvas::overrideSorting, &Canvas::setOverrideSorting);
}
