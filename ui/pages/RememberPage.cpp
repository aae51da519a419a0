#include "ui/pages/RememberPage.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/store/KeyValueStore.h"
#include "platform/scene/Registry.h"

namespace DeziDUzadu {

REGISTER_COMPONENT(RememberPage) { t.field("PrefKey", &RememberPage::PrefKey); }

void RememberPage::onCreate() {
  controller.reset(getComponent<PageController>());
  lastPage = engine::persistentStore().getInt(PrefKey, -1);
  if (!controller) {
    engine::log("RememberPage '" + object().name() + "': no PageController on its object");
    return;
  }
  if (lastPage >= 0) controller->setPageOpenOnStart(lastPage);
  else lastPage = controller->PageOpenOnStart();
}

void RememberPage::onDisable() { engine::persistentStore().setInt(PrefKey, lastPage); }

}  // namespace DeziDUzadu
