// Turns the mouse (its first button) and every touch (one pointer per finger) into pointer
// events: enter and exit along the hierarchy, press, release, click, drag (after the drag
// threshold, the first movement delivered with the begin), drop before drag end, and wheel.
#pragma once

#include <memory>
#include <vector>

#include "platform/ui/PointerEventData.h"

namespace engine {
class Scene;
}

namespace engine::ui {

class EventSystem;

class PointerInput {
 public:
  void process(EventSystem& system, Scene& scene);
  const PointerEventData* pointer(int pointerId) const;

 private:
  PointerEventData& pointerFor(int pointerId);
  void processPointer(PointerEventData& p, bool pressed, bool released, bool touch);
  void press(PointerEventData& p, SceneObject* over);
  void release(PointerEventData& p, SceneObject* over, bool touch);
  void drag(PointerEventData& p);
  void scroll(PointerEventData& p, Vec2 wheel);
  void hover(PointerEventData& p, SceneObject* over);

  EventSystem* system_ = nullptr;
  Scene* scene_ = nullptr;
  // Kept from frame to frame (and reused by new fingers), so that frames do not allocate.
  std::vector<std::unique_ptr<PointerEventData>> pointers_;
  std::vector<bool> active_;
  bool mouseSeen_ = false;
};

}  // namespace engine::ui
