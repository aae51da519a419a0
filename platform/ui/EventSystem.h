// The scene's event system: the current selection, and each frame's pointer and keyboard
// events. One per scene, found or made on first use; installUi (UiSystem.h) runs it in the
// engine's event phase. Within a frame: the selected object's update, then moves, submit and
// cancel unless that update used the keys, then the pointers.
#pragma once

#include "platform/core/Component.h"
#include "platform/scene/Describe.h"
#include "platform/ui/BaseEventData.h"
#include "platform/ui/NavigationInput.h"
#include "platform/ui/PointerInput.h"

namespace engine::ui {

class EventSystem : public Component {
 public:
  static void describe(engine::scene::TypeBuilder<EventSystem>& t);
  // The active scene's event system; made (on a new object "EventSystem") when it has none.
  // Throws std::logic_error when there is no active scene (as while a first scene is built).
  [[nodiscard]] static EventSystem& current();
  // The active scene's event system, or nullptr.
  [[nodiscard]] static EventSystem* find();

  SceneObject* currentSelectedGameObject() const { return selected_.get(); }
  // Deselects the old selection, then selects `object` (nullptr: nothing). Selecting the
  // current selection does nothing; a request made while a change is being delivered is
  // refused with a log line.
  void setSelectedGameObject(SceneObject* object);
  bool alreadySelecting() const { return selecting_; }

  // Pointer travel, in screen units, before a press becomes a drag.
  int pixelDragThreshold() const { return pixelDragThreshold_; }
  void setPixelDragThreshold(int threshold) { pixelDragThreshold_ = threshold < 0 ? 0 : threshold; }
  bool sendNavigationEvents() const { return sendNavigationEvents_; }
  void setSendNavigationEvents(bool send) { sendNavigationEvents_ = send; }
  // Selected when the event system starts.
  Ref<SceneObject> firstSelected() const { return firstSelected_; }
  void setFirstSelected(Ref<SceneObject> object) { firstSelected_ = object; }

  // A pointer's state (PointerEventData::kMouseId or a finger id); nullptr when not tracked.
  const PointerEventData* pointer(int pointerId) const { return pointers_.pointer(pointerId); }

  // One frame of events.
  void process();

  void onEnable() override;
  void onDisable() override;
  void onStart() override;

 private:
  friend class PointerInput;
  // A press elsewhere than on the selection (or on nothing) deselects.
  void deselectIfSelectionChanged(SceneObject* pressed);

  Ref<SceneObject> selected_;
  Ref<SceneObject> firstSelected_;
  int pixelDragThreshold_ = 10;
  bool sendNavigationEvents_ = true;
  bool selecting_ = false;
  BaseEventData selectionEvent_;
  BaseEventData updateEvent_;
  PointerInput pointers_;
  NavigationInput navigation_;
};

}  // namespace engine::ui
