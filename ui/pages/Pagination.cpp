/*
 * Passes clicks on to the pager and uses its answer to decide whether the animator's trigger
 * fires. The animator and the trigger's hash are looked up once at creation, and both click
 * methods share the same controller check.
 */
#include "ui/pages/Pagination.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"

namespace DeziDUzadu {

void Pagination::describe(engine::scene::TypeBuilder<Pagination>& t) {
  t.field("controller", &Pagination::controller);
  t.field("clickedTriggerAlias", &Pagination::clickedTriggerAlias);
  t.method("changeUp", &Pagination::changeUp);
  t.method("changeDown", &Pagination::changeDown);
}

void Pagination::onCreate() {
  anim.reset(getComponent<engine::Animator>());
  // Hashed only here, so a later change to the alias does not alter the trigger fired.
  clickedBoolID = engine::Animator::stringToHash(clickedTriggerAlias);
  if (!anim) engine::log("Pagination '" + object().name() + "': no Animator on its object");
}

void Pagination::changeUp() {
  if (hasController()) clicked(controller->changeUp());
}

void Pagination::changeDown() {
  if (hasController()) clicked(controller->changeDown());
}

bool Pagination::hasController() const {
  if (controller) return true;
  engine::log("Pagination '" + object().name() + "': its controller is not set");
  return false;
}

void Pagination::clicked(bool changed) {
  // Without an animator the page change still stands.
  if (changed && anim) anim->setTrigger(clickedBoolID);
}

}  // namespace DeziDUzadu
