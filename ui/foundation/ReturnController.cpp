#include "ui/foundation/ReturnController.h"

#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "ui/foundation/UIMenu.h"

namespace DeziDUzadu {

void ReturnController::describe(engine::scene::TypeBuilder<ReturnController>& t) {
  t.field("returnKey", &ReturnController::returnKey);
  t.field("OnNothingToReturnTo", &ReturnController::onNothingToReturnTo);
}

// Only the frame in which the key goes down counts, so holding it returns once.
void ReturnController::onUpdate() {
  if (!engine::Input::getKeyDown(returnKey)) return;
  const UIMenu* from = UIMenu::destinationMenu();
  if (from && from->higerMenu) UIMenu::returnToHigherMenu();
  else onNothingToReturnTo.invoke();
}

}  // namespace DeziDUzadu
