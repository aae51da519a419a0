/*
 * Keeps a toast's showing flag and its hold on the pointer in step with the animated dialog it
 * extends, and hides it on a tap or when a scheduled task comes due.
 */
#include "ui/dialogs/AnimatorToast.h"

#include "platform/scene/Registry.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/foundation/Scheduler.h"

namespace DeziDUzadu {

void AnimatorToast::describe(engine::scene::TypeBuilder<AnimatorToast>& t) {
  t.base<AnimatorModal>();
  t.field("toastImage", &AnimatorToast::toastImage);
}

void AnimatorToast::display() {
  showing = true;
  takePointer(true);
  AnimatorModal::display();
}

void AnimatorToast::hide() {
  showing = false;
  takePointer(false);
  AnimatorModal::hide();
}

void AnimatorToast::onPointerClick(engine::ui::PointerEventData&) {
  // Taps that arrive once hiding has begun are ignored.
  if (showing) hide();
}

void AnimatorToast::takePointer(bool take) {
  if (auto* group = getComponent<engine::ui::CanvasGroup>()) group->setBlocksRaycasts(take);
}

void AnimatorToast::hide(float seconds) {
  hideTime = seconds;
  // Ending the pending task restarts the countdown: hide(3) followed one second later by hide(4)
  // hides 5 s after the first call, not 3.
  if (hideRoutine) Scheduler::endTask(hideRoutine);
  // A toast destroyed before its time is skipped.
  hideRoutine = Scheduler::createTask(
      [toast = engine::Ref<AnimatorToast>(this)] {
        if (toast) toast->hide();
      },
      hideTime, 1);
}

void AnimatorToast::changeModalText(engine::ui::Sprite image) {
  if (engine::ui::Image* picture = part(toastImage, "toastImage")) picture->setSprite(std::move(image));
}

}  // namespace DeziDUzadu
