#include "ui/foundation/SimpleFader.h"

#include <limits>
#include <utility>

#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Image.h"
#include "tween/Shortcuts.h"

namespace DeziDUzadu {

void SimpleFader::describe(engine::scene::TypeBuilder<SimpleFader>& t) {
  t.field("animationLength", &SimpleFader::animationLength);
  t.field("easing", &SimpleFader::easing);
  t.method("setFadeValue", &SimpleFader::setFadeValue);
}

void SimpleFader::onStart() {
  if (!initialized) initialize();
}

float SimpleFader::FadeValue() {
  if (!initialized) initialize();
  return cgroup->alpha();
}

void SimpleFader::setFadeValue(float value) { fade(value, animationLength, easing, {}); }

engine::RoutineHandle SimpleFader::fade(float target, float length, EasingTypes fadingEasing,
                                        std::function<void()> onComplete) {
  if (!initialized) initialize();
  return ExtensionMethods::FadeTo(*cgroup, engine::clamp01(target), length, fadingEasing, true,
                                  Tween::TweenRepeat::Once,
                                  [fader = engine::Ref<SimpleFader>(this), onComplete = std::move(onComplete)] {
                                    if (fader) fader->blockingCheck();
                                    if (onComplete) onComplete();
                                  });
}

void SimpleFader::initialize() {
  engine::SceneObject& self = object();
  cgroup.reset(&self.addComponent<engine::ui::CanvasGroup>());
  self.addComponent<engine::ui::Image>().setColor({0, 0, 0, 1});
  // Invisible, and letting input through, until a fade says otherwise.
  cgroup->setInteractable(false);
  cgroup->setBlocksRaycasts(false);
  cgroup->setAlpha(0);

  canvas.reset(&findCanvas());
  // Last on the canvas, so that it is drawn over everything else there.
  self.setParent(&canvas->object(), false);
  self.setAsLastSibling();

  overlay.reset(&self.makeRect());
  overlay->setAnchors({0, 0}, {1, 1});
  overlay->setSizeDelta({0, 0});
  overlay->setAnchoredPosition3D({0, 0, -100});
  initialized = true;
}

engine::ui::Canvas& SimpleFader::findCanvas() {
  if (engine::SceneObject* parent = object().parent())
    if (auto* above = parent->getComponentInParent<engine::ui::Canvas>()) return *above;
  engine::Scene& scene = object().scene();
  if (auto* any = scene.findFirstObjectByType<engine::ui::Canvas>()) return *any;
  // A scene without a canvas still gets its screen covered: by a canvas of the fader's own,
  // sorted over any canvas that comes later.
  engine::SceneObject& holder = scene.createObject("SimpleFader Canvas");
  holder.makeRect();
  auto& own = holder.addComponent<engine::ui::Canvas>();
  own.setSortingOrder(std::numeric_limits<short>::max());
  return own;
}

// Blocking also ends again when a fade leaves the overlay below full black: a screen that can
// be seen can be used.
void SimpleFader::blockingCheck() { cgroup->setBlocksRaycasts(engine::approximately(cgroup->alpha(), 1)); }

}  // namespace DeziDUzadu
