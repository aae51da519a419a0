#include "ui/dialogs/ModalCancelKey.h"

#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "ui/dialogs/AnimatorModal.h"
#include "ui/dialogs/ModalManager.h"

namespace DeziDUzadu {

void ModalCancelKey::describe(engine::scene::TypeBuilder<ModalCancelKey>& t) {
  t.field("cancelKey", &ModalCancelKey::cancelKey);
  t.field("OnNoModalShown", &ModalCancelKey::onNoModalShown);
}

void ModalCancelKey::onUpdate() {
  if (!engine::Input::getKeyDown(cancelKey)) return;
  IModal* shown = ModalManager::HasInstance() ? ModalManager::instance().ActiveModal() : nullptr;
  if (!shown) {
    onNoModalShown.invoke();
    return;
  }
  // The key stands for the button, so the scene hears of the answer as it would of a click.
  auto* dialog = dynamic_cast<AnimatorModal*>(shown);
  if (dialog && dialog->cancelButton) dialog->cancelButton->onClick.invoke();
  else ModalManager::instance().hideActiveModal();
}

}  // namespace DeziDUzadu
