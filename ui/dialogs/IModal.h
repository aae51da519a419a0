// How all code talks to a dialog: its texts, its answer reactions and its showing and hiding.
// Callers usually get one from the ModalManager, set it up and let the manager display it:
//
//   IModal* quit = ModalManager::instance().requestModal("Quit");
//   quit->ModifyModal("Leave the game?", [] { leave(); ModalManager::instance().hideActiveModal(); },
//                     [] { ModalManager::instance().hideActiveModal(); }, true);
//   ModalManager::instance().displayModal("Quit");
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/ui/Sprite.h"

namespace DeziDUzadu {

class IModal {
 public:
  using Action = std::function<void()>;

  virtual ~IModal() = default;

  // The dialog's own scene object, set by whoever built it.
  virtual engine::SceneObject* modalObject() const = 0;
  virtual void setModalObject(engine::SceneObject* value) = 0;
  virtual void display() = 0;
  // The body text.
  virtual void ModifyModal(std::string maintext) = 0;
  // The body text and one more accept reaction (or the only one, with overwriteCallbacks).
  virtual void ModifyModal(std::string maintext, Action onAccept, bool overwriteCallbacks) = 0;
  // As above, and one more refuse reaction.
  virtual void ModifyModal(std::string maintext, Action onAccept, Action onRefuse, bool overwriteCallbacks) = 0;
  // One more cancel reaction; overwriting also drops the built-in one that hides the dialog.
  virtual void ModifyModal(Action onCancel, bool overwriteCallbacks) = 0;
  // A general form; which combinations of texts and actions mean something is the dialog's choice.
  virtual void ModifyModal(std::vector<std::string> texts, bool overwriteCallbacks, std::vector<Action> actions) = 0;
  // Dialogs without a picture signal NotImplementedError.
  virtual void ModifyModalImage(engine::ui::Sprite image) = 0;
  virtual void setupHeader(std::string headline) = 0;
  virtual void hide() = 0;
};

}  // namespace DeziDUzadu
