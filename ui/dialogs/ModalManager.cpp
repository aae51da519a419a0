/*
 * Builds the listed dialogs once, at creation, and afterwards switches between them by name. Setup
 * fills a lookup map that requestModal reads, and display requests pass through it before they
 * touch the single active reference. A request for an unknown name therefore leaves the current
 * dialog showing.
 */
#include "ui/dialogs/ModalManager.h"

#include "platform/core/Log.h"
#include "platform/scene/Registry.h"

namespace DeziDUzadu {

void ModalManager::describe(engine::scene::TypeBuilder<ModalManager>& t) {
  t.field("modals", &ModalManager::modals);
  t.method("displayModal", &ModalManager::displayModal);
  t.method("hideActiveModal", &ModalManager::hideActiveModal);
}

void ModalManager::onCreate() { modalSetup(); }

void ModalManager::modalSetup() {
  for (const Modal& entry : modals) {
    // Tested against what was registered, not what was listed: if the first "Quit" has no usable
    // template, a second "Quit" still gets the name.
    if (modalLookup.contains(entry.modalname)) {
      engine::log("There are two Modals with this name: " + entry.modalname + ". The second one will be ignored");
      continue;
    }
    // Checked on the template, so that nothing is copied for an entry that cannot be used.
    if (!entry.modaltemplate || !entry.modaltemplate->getComponent<IModal>()) {
      engine::log("ModalManager on '" + object().name() + "': the modal " + entry.modalname +
                  " has no template with an IModal component");
      continue;
    }
    engine::SceneObject& copy = object().scene().instantiate(*entry.modaltemplate, &object());
    IModal* dialog = copy.getComponent<IModal>();
    dialog->setModalObject(&copy);
    modalLookup.emplace(entry.modalname, dialog);
  }
}

IModal* ModalManager::requestModal(std::string_view modalName) const {
  auto found = modalLookup.find(modalName);
  return found == modalLookup.end() ? nullptr : found->second.get();
}

bool ModalManager::displayModalIfExists(std::string_view modalName) {
  IModal* dialog = requestModal(modalName);
  if (!dialog) return false;
  // Asking for the dialog that is already active hides it and then displays it again.
  if (activeModal) activeModal->hide();
  activeModal.reset(dialog);
  dialog->display();
  return true;
}

// Drops the result, so an unknown name passes silently here.
void ModalManager::displayModal(std::string_view modalName) { displayModalIfExists(modalName); }

void ModalManager::hideActiveModal() {
  if (activeModal) activeModal->hide();
  activeModal.reset();
}

}  // namespace DeziDUzadu
