// Keyboard moves between the controls of a form: while its control holds the selection, the
// first of its keys that went down this frame moves the selection to the control's navigation
// neighbour below (by default Tab or the down arrow) or above (the up arrow). Down keys win.
//
// A control that gains the selection acts from the next frame on: otherwise a neighbour whose
// update runs later in the same frame would see the same key press and move on once more.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Input.h"
#include "platform/core/Ref.h"
#include "platform/scene/Describe.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Selectable.h"

namespace DeziDUzadu {

class InputNavigation : public engine::Component,
                        public engine::ui::ISelectHandler,
                        public engine::ui::IDeselectHandler {
 public:
  static void describe(engine::scene::TypeBuilder<InputNavigation>& t);
  void onStart() override;
  void onUpdate() override;
  void onSelect(engine::ui::BaseEventData& eventData) override;
  void onDeselect(engine::ui::BaseEventData& eventData) override;

 private:
  [[nodiscard]] static bool anyWentDown(const std::vector<engine::KeyCode>& keys);
  void moveTo(engine::ui::Selectable* neighbour);

  engine::Ref<engine::ui::Selectable> selectable;  // on this object, found at start
  std::vector<engine::KeyCode> switchKeysDown{engine::KeyCode::Tab, engine::KeyCode::DownArrow};
  std::vector<engine::KeyCode> switchKeysUp{engine::KeyCode::UpArrow};
  bool active = false;  // the control holds the selection
  std::uint64_t selectedInFrame = 0;
};

}  // namespace DeziDUzadu
