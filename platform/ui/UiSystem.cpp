// The user interface's event and layout phases.
#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"

namespace engine::ui {
namespace {

void runEvents() {
  Scene& scene = Engine::current().scene();
  EventSystem* system = EventSystem::find();
  // A scene without any user interface gets no event system of its own.
  if (!system && std::none_of(Canvas::all().begin(), Canvas::all().end(),
                              [&](const Canvas* c) { return &c->object().scene() == &scene; }))
    return;
  // With a canvas in the scene but no event system found, current() supplies one. Its enabled
  // state is checked below like that of a found one.
  if (!system) system = &EventSystem::current();
  if (system->isActiveAndEnabled()) system->process();
}

void runLayout() {
  Vec2 screen = Engine::current().screenSize();
  for (Canvas* canvas : Canvas::all()) {
    // Nested canvases are skipped. For a root canvas an active scaler is applied before fitScreen,
    // so the fit works with this frame's scale.
    if (!canvas->isRootCanvas()) continue;
    if (CanvasScaler* scaler = canvas->getComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
      scaler->apply();
    canvas->fitScreen(screen);
  }
  LayoutGroup::markChangedGroups();
  // The layouts are remembered only when a rebuild took place.
  if (rebuildMarkedLayouts()) LayoutGroup::rememberLayouts();
  // Watchers are told last, after canvas fitting and rebuilding, so they learn the frame's final
  // sizes.
  notifyRectDimensionChanges();
}

}  // namespace

void installUi(Engine& engine) {
  engine.addPhaseHandler(FramePhase::Events, runEvents);
  engine.addPhaseHandler(FramePhase::Layout, runLayout);
}

}  // namespace engine::ui
