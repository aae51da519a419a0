// The scene's toasts by name, built (inactive) from the templates that the scene lists when the
// manager is created. A toast is either reused for every request of its name, or, while it still
// shows, copied so that the notifications stack; all of them are children of the manager's
// object, whose layout (if any) arranges the stack with its first child on top.
//
//   NotificationManager::instance().displayOrChangeToast("Info", "Saved", 3, "Game");
//   NotificationManager::instance().displayOrAddToast("Info", "Level up", 3, false);
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Describe.h"
#include "platform/ui/Sprite.h"
#include "tween/SceneSingleton.h"
#include "ui/dialogs/IToast.h"
#include "ui/dialogs/Toast.h"

namespace DeziDUzadu {

class NotificationManager : public SceneSingleton<NotificationManager> {
 public:
  static void describe(engine::scene::TypeBuilder<NotificationManager>& t);
  void onCreate() override;

  // Shows the named toast (hiding the other active one at once) with the texts, for
  // displayTime seconds from now; it becomes the active toast. False when no toast has the name.
  // An absent header leaves the shown one; an empty one clears it.
  bool displayOrChangeToast(std::string_view toastName, std::string toastText, float displayTime,
                            std::optional<std::string> toastHeader = std::nullopt,
                            engine::ui::Sprite toastSprite = {});
  // Shows the named toast, or a new copy of it while it is still showing, for displayTime
  // seconds; copies go last among the manager's children unless addOnTop. The active toast is
  // neither read nor changed. False when no toast has the name.
  bool displayOrAddToast(std::string_view toastName, std::string toastText, float displayTime, bool addOnTop,
                         std::optional<std::string> toastHeader = std::nullopt, engine::ui::Sprite toastSprite = {});
  // Hides the active toast, which stays the active one.
  void hideActiveToast();

 private:

  void toastSetup();
  IToast* instantiateToast(const engine::SceneObject& original);
  IToast* requestToast(std::string_view toastName) const;
  static void fill(IToast& toast, std::string toastText, std::optional<std::string> toastHeader,
                   engine::ui::Sprite toastSprite);

  std::vector<Toast> toasts;
  engine::Ref<IToast> activeToast;
  std::map<std::string, engine::Ref<IToast>, std::less<>> toastLookup;
};

}  // namespace DeziDUzadu
