// EventSystem: finding or making the scene's one, the selection rules, and a frame of events.
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/LiveComponents.h"
#include "platform/core/Log.h"
#include "platform/scene/Registry.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/detail/ExecuteEvents.h"

namespace engine::ui {
namespace {

// The last event system a scene made itself (which waits for the scene to wake when it was made
// while the scene was being built).
struct MadeEventSystem {
  // Finds or makes the active scene's event system, moves the selection and runs a frame of
  // events. Enabling and disabling maintain the scene's live list, whose first entry find returns;
  // current falls back to creating a system and remembers it here, in the scene's context. In
  // process, the selected object's update comes first because its event decides whether navigation
  // runs. Selection changes go through setSelectedGameObject, which refuses calls from its own
  // handlers.
  Ref<EventSystem> made;
};

}  // namespace

EventSystem* EventSystem::find() {
  if (!Engine::exists() || !Engine::current().scenes().hasActive()) return nullptr;
  Scene& scene = Engine::current().scene();
  // The first enabled, in the order they were enabled.
  if (const auto& live = liveComponents<EventSystem>(scene); !live.empty()) return live.front();
  // A system that is not yet in the live list is found through this reference; without it,
  // repeated calls to current during that time would each make another one.
  if (EventSystem* made = scene.context<MadeEventSystem>().made.get(); made && made->enabled()) return made;
  return nullptr;
}

EventSystem& EventSystem::current() {
  if (EventSystem* found = find()) return *found;
  if (!Engine::exists() || !Engine::current().scenes().hasActive())
    throw std::logic_error("there is no active scene to hold an event system");
  Scene& scene = Engine::current().scene();
  EventSystem& made = scene.createObject("EventSystem").addComponent<EventSystem>();
  scene.context<MadeEventSystem>().made = &made;
  return made;
}

void EventSystem::onEnable() { liveComponents<EventSystem>(object().scene()).push_back(this); }
void EventSystem::onDisable() { std::erase(liveComponents<EventSystem>(object().scene()), this); }

void EventSystem::onStart() {
  // An empty or dead reference leaves the selection as it is instead of clearing it.
  if (SceneObject* first = firstSelected_.get()) setSelectedGameObject(first);
}

void EventSystem::setSelectedGameObject(SceneObject* object) {
  // Reached when an onSelect or onDeselect handler selects something itself. The request is
  // dropped, not queued, so the outer change finishes as it began.
  if (selecting_) {
    log("Attempting to select " + (object ? object->name() : std::string("nothing")) +
        " while already selecting an object.");
    return;
  }
  if (object == selected_.get()) return;
  selecting_ = true;
  // Both handlers below share this event and it is reset only once, so a use() in onDeselect is
  // still visible in onSelect.
  selectionEvent_.reset();
  execute<IDeselectHandler>(selected_.get(), [&](IDeselectHandler& h) { h.onDeselect(selectionEvent_); });
  // Assigned between the two calls: during onDeselect the current selection is still the old
  // object, during onSelect it is already the new one.
  selected_ = object;
  execute<ISelectHandler>(object, [&](ISelectHandler& h) { h.onSelect(selectionEvent_); });
  selecting_ = false;
}

void EventSystem::deselectIfSelectionChanged(SceneObject* pressed) {
  // Compares the object that would receive the selection, not the one hit: a press on a caption
  // inside the selected button resolves to the button and keeps it selected.
  if (handlerObject<ISelectHandler>(pressed) != selected_.get()) setSelectedGameObject(nullptr);
}

void EventSystem::process() {
  // Without this reset, a use() from an earlier frame would go on blocking navigation.
  updateEvent_.reset();
  execute<IUpdateSelectedHandler>(selected_.get(),
                                  [&](IUpdateSelectedHandler& h) { h.onUpdateSelected(updateEvent_); });
  if (sendNavigationEvents_ && !updateEvent_.used()) navigation_.process(*this);
  // Pointers are processed even when the update used its event or navigation is turned off.
  pointers_.process(*this, object().scene());
}

}  // namespace engine::ui

using engine::ui::EventSystem;

void EventSystem::describe(engine::scene::TypeBuilder<EventSystem>& t) {
  t.property("pixelDragThreshold", &EventSystem::pixelDragThreshold, &EventSystem::setPixelDragThreshold);
  t.property("sendNavigationEvents", &EventSystem::sendNavigationEvents, &EventSystem::setSendNavigationEvents);
  t.property("firstSelected", &EventSystem::firstSelected, &EventSystem::setFirstSelected);
}
