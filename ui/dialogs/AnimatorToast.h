// An animated dialog that hides itself after a given time: a toast notification. The timed
// hide runs on the scene's Scheduler, and each new one replaces the one still pending.
#pragma once

#include "platform/core/Routine.h"
#include "platform/scene/Describe.h"
#include "platform/ui/Image.h"
#include "ui/dialogs/AnimatorModal.h"
#include "ui/dialogs/IToast.h"

namespace DeziDUzadu {

class AnimatorToast : public AnimatorModal, public IToast {
 public:
  static void describe(engine::scene::TypeBuilder<AnimatorToast>& t);
  void display() override;
  void hide() override;
  void hide(float seconds) override;
  bool IsShowing() const override { return showing; }

  // The toast's only way to change its picture.
  void changeModalText(engine::ui::Sprite image);

 protected:

  engine::Ref<engine::ui::Image> toastImage;
  engine::RoutineHandle hideRoutine;  // empty until the first timed hide
  float hideTime = 0;
  bool showing = false;
};

}  // namespace DeziDUzadu
