/*
 * Passes bool writes by parameter name to an animator looked up at start; the three scene-callable
 * methods reach it through animator(), so a missing one costs a log line and no write.
 */
#include "ui/foundation/SetAnimatorBool.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"

namespace DeziDUzadu {

void SetAnimatorBool::describe(engine::scene::TypeBuilder<SetAnimatorBool>& t) {
  t.method("setBoolTrue", &SetAnimatorBool::setBoolTrue);
  t.method("setBoolFalse", &SetAnimatorBool::setBoolFalse);
  t.method("toggleBool", &SetAnimatorBool::toggleBool);
}

// An animator added to the object after this has run is not picked up, as nothing looks again.
void SetAnimatorBool::onStart() { anim.reset(getComponent<engine::Animator>()); }

void SetAnimatorBool::setBoolTrue(std::string name) {
  if (engine::Animator* a = animator()) a->setBool(name, true);
}

void SetAnimatorBool::setBoolFalse(std::string name) {
  if (engine::Animator* a = animator()) a->setBool(name, false);
}

void SetAnimatorBool::toggleBool(std::string name) {
  // Negates what the animator holds at the call; no copy is kept here.
  if (engine::Animator* a = animator()) a->setBool(name, !a->getBool(name));
}

engine::Animator* SetAnimatorBool::animator() const {
  engine::Animator* a = anim.get();
  if (!a) engine::log("SetAnimatorBool on '" + object().name() + "' has no animator on its object");
  return a;
}

}  // namespace DeziDUzadu
