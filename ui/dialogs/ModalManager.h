// The scene's dialogs by name, built from the templates that the scene lists when the manager is
// created, and the one dialog that it shows at a time.
//
//   if (!ModalManager::instance().displayModalIfExists("Quit")) startQuitting();
//   ModalManager::instance().hideActiveModal();
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Describe.h"
#include "tween/SceneSingleton.h"
#include "ui/dialogs/IModal.h"
#include "ui/dialogs/Modal.h"

namespace DeziDUzadu {

class ModalManager : public SceneSingleton<ModalManager> {
 public:
  static void describe(engine::scene::TypeBuilder<ModalManager>& t);
  void onCreate() override;

  // The dialog registered under the name (case-sensitive), or nullptr.
  IModal* requestModal(std::string_view modalName) const;
  // Hides the active dialog and shows the named one, which becomes active; false (and nothing
  // changed) when no dialog has that name.
  bool displayModalIfExists(std::string_view modalName);
  void displayModal(std::string_view modalName);
  void hideActiveModal();

  // The dialog shown last through the manager and not hidden since, or nullptr.
  IModal* ActiveModal() const { return activeModal.get(); }

 private:

  void modalSetup();

  std::vector<Modal> modals;
  engine::Ref<IModal> activeModal;
  std::map<std::string, engine::Ref<IModal>, std::less<>> modalLookup;
};

}  // namespace DeziDUzadu
