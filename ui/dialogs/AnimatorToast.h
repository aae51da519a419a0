// An animated dialog that hides itself after a given time: a toast notification. The timed
// hide runs on the scene's Scheduler, and each new one replaces the one still pending. While it
// shows, the toast takes the pointer (through the canvas group on its object, when it has one):
// a tap on it dismisses it and reaches nothing beneath.
#pragma once

#include "platform/core/Routine.h"
#include "platform/scene/Describe.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "ui/dialogs/AnimatorModal.h"
#include "ui/dialogs/IToast.h"

namespace DeziDUzadu {

class AnimatorToast : public AnimatorModal, public IToast, public engine::ui::IPointerClickHandler {
 public:
  static void describe(engine::scene::TypeBuilder<AnimatorToast>& t);
  void display() override;
  void hide() override;
  void hide(float seconds) override;
  [[nodiscard]] bool IsShowing() const override { return showing; }
  void onPointerClick(engine::ui::PointerEventData& eventData) override;

  // The toast's only way to change its picture.
  void changeModalText(engine::ui::Sprite image);

 protected:
  engine::Ref<engine::ui::Image> toastImage;
  engine::RoutineHandle hideRoutine;  // empty until the first timed hide
  float hideTime = 0;
  bool showing = false;

 private:
  // A hidden toast lets the pointer through to what lies beneath.
  void takePointer(bool take);
};

}  // namespace DeziDUzadu
