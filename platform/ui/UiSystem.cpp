// The user interface's event and layout phases.
#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/detail/LayoutRebuilder.h"

namespace engine::ui {
namespace {

void runEvents(Engine& engine) {
  EventSystem* system = EventSystem::find();
  // A scene without any user interface gets no event system of its own.
  if (!system && Canvas::all(engine.scene()).empty()) return;
  if (!system) system = &EventSystem::current();
  if (system->isActiveAndEnabled()) system->process();
}

void runLayout(Engine& engine) {
  Scene& scene = engine.scene();
  Vec2 screen = engine.screenSize();
  for (Canvas* canvas : Canvas::all(scene)) {
    if (!canvas->isRootCanvas()) continue;
    if (CanvasScaler* scaler = canvas->getComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
      scaler->apply();
    canvas->fitScreen(screen);
  }
  LayoutGroup::markChangedGroups(scene);
  if (rebuildMarkedLayouts(scene)) LayoutGroup::rememberLayouts(scene);
  notifyRectDimensionChanges(scene);
}

// In the engine's context, so that the phases are installed once however often installUi runs.
struct UiPhases {
  explicit UiPhases(Engine& engine) {
    engine.addPhaseHandler(FramePhase::Events, [&engine] { runEvents(engine); });
    engine.addPhaseHandler(FramePhase::Layout, [&engine] { runLayout(engine); });
  }
};

}  // namespace

void installUi(Engine& engine) { engine.context<UiPhases>(); }

}  // namespace engine::ui
