/*
 * Both outcome handlers run the base handler first, then meet in show, which sets the bool by the
 * id that onCreate hashed from AnimatorBoolAlias.
 */
#include "ui/validation/AnimatorInputValidation.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"

namespace DeziDUzadu {

void AnimatorInputValidation::onCreate() {
  InputValidation::onCreate();
  boolId_ = engine::Animator::stringToHash(AnimatorBoolAlias);
  // Only a log line: validation still works without an animator, because show then skips the
  // write.
  if (!anim) engine::log("AnimatorInputValidation on '" + object().name() + "': no animator set, so no outcome is shown");
}

void AnimatorInputValidation::handleInputFailure(const std::string& failuremessage) {
  InputValidation::handleInputFailure(failuremessage);
  show(false);
}

void AnimatorInputValidation::handleInputSuccess() {
  InputValidation::handleInputSuccess();
  show(true);
}

void AnimatorInputValidation::show(bool valid) {
  if (anim) anim->setBool(boolId_, valid);
}

void AnimatorInputValidation::describe(engine::scene::TypeBuilder<AnimatorInputValidation>& t) {
  t.base<InputValidation>();
  t.field("anim", &AnimatorInputValidation::anim);
  // Must hold its scene value before onCreate, which hashes it once.
  t.field("AnimatorBoolAlias", &AnimatorInputValidation::AnimatorBoolAlias);
}

}  // namespace DeziDUzadu
