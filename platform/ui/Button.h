// A control that raises onClick when clicked (press and release on it) or submitted (Return
// while selected), if it can be used.
#pragma once

#include "platform/core/SceneEvent.h"
#include "platform/scene/Describe.h"
#include "platform/ui/Selectable.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  static void describe(engine::scene::TypeBuilder<Button>& t);
  SceneEvent<> onClick;

  void onPointerClick(PointerEventData& eventData) override;
  void onSubmit(BaseEventData& eventData) override;

 private:
  void press();
};

}  // namespace engine::ui
