/*
 * Polls two key lists each frame and passes a press on to the pager found on the same object at
 * creation. A missing pager is logged once there, and onUpdate then stays silent instead of
 * logging every frame.
 */
#include "ui/pages/PageSwitcher.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"

namespace DeziDUzadu {

void PageSwitcher::describe(engine::scene::TypeBuilder<PageSwitcher>& t) {
  t.field("leftKeys", &PageSwitcher::leftKeys);
  t.field("rightKeys", &PageSwitcher::rightKeys);
}

void PageSwitcher::onCreate() {
  controller.reset(getComponent<PageController>());
  if (!controller) engine::log("PageSwitcher '" + object().name() + "': no PageController on its object");
}

void PageSwitcher::onUpdate() {
  if (!controller) return;
  if (anyWentDown(leftKeys)) controller->changeDown();
  else if (anyWentDown(rightKeys)) controller->changeUp();
}

bool PageSwitcher::anyWentDown(const std::vector<engine::KeyCode>& keys) {
  // An empty list never matches, which switches that direction off; several keys of one list in a
  // frame still count as one press.
  for (engine::KeyCode key : keys)
    if (engine::Input::getKeyDown(key)) return true;
  return false;
}

}  // namespace DeziDUzadu
