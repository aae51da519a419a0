#include "Showcase.h"

#include "tween/Shortcuts.h"
#include "ui/dialogs/ModalManager.h"
#include "ui/dialogs/NotificationManager.h"

namespace mygame {

using namespace DeziDUzadu;

void Showcase::describe(engine::scene::TypeBuilder<Showcase>& t) {
  t.field("badge", &Showcase::badge);
  t.field("dialogName", &Showcase::dialogName);
  t.field("toastName", &Showcase::toastName);
  t.method("ask", &Showcase::ask);
  t.method("notify", &Showcase::notify);
}

void Showcase::onStart() {
  // Grows by a tenth and back, over and over.
  if (badge)
    ExtensionMethods::ScaleTo(*badge, {1.1f, 1.1f, 1}, 0.8f, EasingTypes::SinusoidalInOut, false,
                              Tween::TweenRepeat::PingPong);
}

void Showcase::ask() {
  IModal* dialog = ModalManager::instance().requestModal(dialogName);
  if (!dialog) return;
  dialog->setupHeader("A question");
  // Each answer shows a toast, then closes the dialog; true replaces the reactions of an earlier ask.
  auto answer = [this](const char* text) {
    return [this, text] {
      notify(text);
      ModalManager::instance().hideActiveModal();
    };
  };
  dialog->ModifyModal("Do you like toasts?", answer("Yes! Here is one."), answer("No? Here is one anyway."), true);
  ModalManager::instance().displayModalIfExists(dialogName);
}

void Showcase::notify(const std::string& text) {
  NotificationManager::instance().displayOrChangeToast(toastName, text, 3, "Note");
}

}  // namespace mygame
