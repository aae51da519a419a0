#include "game/ScreenHold.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"

using namespace engine;

namespace rebound {

namespace {

// The press of a pointer that the event system follows began on a control (or inside one).
bool pressStartedOnControl(const ui::EventSystem* events, int pointerId) {
  const ui::PointerEventData* pointer = events ? events->pointer(pointerId) : nullptr;
  if (!pointer) return false;
  for (SceneObject* o = pointer->pointerPressRaycast.object.get(); o; o = o->parent())
    if (auto* control = o->getComponent<ui::Selectable>(); control && control->isActiveAndEnabled()) return true;
  return false;
}

}  // namespace

bool screenHeld() {
  const ui::EventSystem* events = ui::EventSystem::find();
  if (Input::getMouseButton(0) && !pressStartedOnControl(events, ui::PointerEventData::kMouseId)) return true;
  for (int i = 0; i < Input::touchCount(); ++i)
    if (!pressStartedOnControl(events, Input::getTouch(i).fingerId)) return true;
  return false;
}

}  // namespace rebound
