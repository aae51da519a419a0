/*
 * Keeps one live toast per name and offers two ways to show it. displayOrChangeToast reuses that
 * toast and tracks it as the active one, while displayOrAddToast leaves the active reference alone
 * and makes an extra copy when the toast is already showing. Both fill the toast first, then
 * display it, then start its timed hide. Setup must have run before a name can be found.
 */
#include "ui/dialogs/NotificationManager.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/scene/Registry.h"

namespace DeziDUzadu {

void NotificationManager::describe(engine::scene::TypeBuilder<NotificationManager>& t) {
  t.field("toasts", &NotificationManager::toasts);
  t.method("hideActiveToast", &NotificationManager::hideActiveToast);
}

void NotificationManager::onCreate() { toastSetup(); }

void NotificationManager::toastSetup() {
  for (const Toast& entry : toasts) {
    // An entry skipped below for its template never takes the name, so a later entry with the same
    // name can still be registered.
    if (toastLookup.contains(entry.toastname)) {
      engine::log("There are two Modals with this name: " + entry.toastname + ". The second one will be ignored");
      continue;
    }
    if (!entry.toastTemplate || !entry.toastTemplate->getComponent<IToast>()) {
      engine::log("NotificationManager on '" + object().name() + "': the toast " + entry.toastname +
                  " has no template with an IToast component");
      continue;
    }
    toastLookup.emplace(entry.toastname, instantiateToast(*entry.toastTemplate));
  }
}

IToast* NotificationManager::instantiateToast(const engine::SceneObject& original) {
  engine::SceneObject& copy = object().scene().instantiate(original, &object());
  // Copies start inactive and stay so until fill() activates them, so building one shows nothing.
  copy.setActive(false);
  IToast* toast = copy.getComponent<IToast>();
  // fill() and the sibling ordering reach the scene object through modalObject(), so it has to be
  // set before the toast is handed out.
  toast->setModalObject(&copy);
  return toast;
}

IToast* NotificationManager::requestToast(std::string_view toastName) const {
  auto found = toastLookup.find(toastName);
  return found == toastLookup.end() ? nullptr : found->second.get();
}

bool NotificationManager::displayOrChangeToast(std::string_view toastName, std::string toastText, float displayTime,
                                               std::optional<std::string> toastHeader,
                                               engine::ui::Sprite toastSprite) {
  IToast* toast = requestToast(toastName);
  if (!toast) return false;
  // The same toast is not hidden first, as it is about to be refilled in place. The active
  // reference outlives a timed hide, so hide() may reach a toast that is already hidden.
  if (activeToast && activeToast.get() != toast) activeToast->hide();
  activeToast.reset(toast);
  fill(*toast, std::move(toastText), std::move(toastHeader), std::move(toastSprite));
  toast->modalObject()->setAsFirstSibling();
  toast->display();
  // Restarts the countdown: shown for 3 s at time 0 and again for 3 s at time 2, the toast hides
  // at time 5.
  toast->hide(displayTime);
  return true;
}

bool NotificationManager::displayOrAddToast(std::string_view toastName, std::string toastText, float displayTime,
                                            bool addOnTop, std::optional<std::string> toastHeader,
                                            engine::ui::Sprite toastSprite) {
  // The lookup yields the registered toast, not an earlier copy. Three calls while it keeps
  // showing give that toast and two copies of it.
  IToast* toast = requestToast(toastName);
  if (!toast) return false;
  // The copies are not registered: each is shown once here and then left to its own timer.
  if (toast->IsShowing()) toast = instantiateToast(*toast->modalObject());
  fill(*toast, std::move(toastText), std::move(toastHeader), std::move(toastSprite));
  if (addOnTop) toast->modalObject()->setAsFirstSibling();
  toast->display();
  toast->hide(displayTime);
  return true;
}

void NotificationManager::hideActiveToast() {
  if (activeToast) activeToast->hide();
}

// An image reaches ModifyModalImage, which a toast without pictures refuses by throwing: the
// toast is then left activated and filled, but neither displayed nor timed.
void NotificationManager::fill(IToast& toast, std::string toastText, std::optional<std::string> toastHeader,
                               engine::ui::Sprite toastSprite) {
  // Activation precedes the changes to the text, header and picture, so these run on an active
  // object.
  toast.modalObject()->setActive(true);
  toast.ModifyModal(std::move(toastText));
  if (toastHeader) toast.setupHeader(std::move(*toastHeader));
  if (toastSprite) toast.ModifyModalImage(std::move(toastSprite));
}

}  // namespace DeziDUzadu
