/*
 * Restores the page the pager opens on and writes the last page back to the store. onCreate reads
 * the stored number, presets the pager with it and lowers it if the pager has too few pages. From
 * then on lastPage carries the state: statusChanged overwrites it and onDisable saves it.
 */
#include "ui/pages/RememberPage.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/store/KeyValueStore.h"
#include "platform/scene/Registry.h"

namespace DeziDUzadu {

void RememberPage::describe(engine::scene::TypeBuilder<RememberPage>& t) {
  t.field("PrefKey", &RememberPage::PrefKey);
}

void RememberPage::onCreate() {
  controller.reset(getComponent<PageController>());
  const int stored = engine::persistentStore().getInt(PrefKey, -1);
  // Set before the pager is looked at, so that without one onDisable writes back the same number
  // it read.
  lastPage = stored;
  if (!controller) {
    engine::log("RememberPage '" + object().name() + "': no PageController on its object");
    return;
  }
  if (stored < 0) {
    lastPage = controller->PageOpenOnStart();
    return;
  }
  controller->setPageOpenOnStart(stored);
  // The pager may have lost pages since the page was stored: its last one opens instead, and an
  // empty pager opens none.
  const int pages = controller->PageAmount();
  if (stored < pages) return;
  // With 7 stored and 5 pages, page 4 opens. With no pages this gives -1, which the next start
  // reads as nothing stored.
  lastPage = pages - 1;
  engine::log("RememberPage '" + object().name() + "': the stored page " + std::to_string(stored) +
              " is past the pager's " + std::to_string(pages) + " pages; " +
              (pages > 0 ? "page " + std::to_string(lastPage) + " opens" : "none opens"));
  if (lastPage >= 0) controller->setPageOpenOnStart(lastPage);
  engine::persistentStore().setInt(PrefKey, lastPage);
}

void RememberPage::onDisable() { engine::persistentStore().setInt(PrefKey, lastPage); }

}  // namespace DeziDUzadu
