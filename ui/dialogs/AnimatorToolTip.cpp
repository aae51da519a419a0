/*
 * Shows and hides a placed tooltip panel by setting one animator bool, in place of the base
 * panel's opacity switch.
 */
#include "ui/dialogs/AnimatorToolTip.h"

#include "platform/scene/Registry.h"

namespace DeziDUzadu {

void AnimatorToolTip::describe(engine::scene::TypeBuilder<AnimatorToolTip>& t) {
  t.base<ToolTip>();
  t.field("animatorBoolAlias", &AnimatorToolTip::animatorBoolAlias);
}

void AnimatorToolTip::onCreate() {
  boolID = engine::Animator::stringToHash(animatorBoolAlias);
  animator.reset(getComponent<engine::Animator>());
  // Runs last because it registers the panel by name, and by then the animator and parameter are
  // ready.
  ToolTip::onCreate();
}

void AnimatorToolTip::show(const engine::RectTransform& target) {
  placeAt(target);
  setShown(true);
}

void AnimatorToolTip::hide() { setShown(false); }

void AnimatorToolTip::setShown(bool shown) {
  if (animator) animator->setBool(boolID, shown);
  else logMissing("animator");
}

}  // namespace DeziDUzadu
