/*
 * Translates expand and contract calls into an event followed by a bool on the animator; the
 * inherited size fields are never applied here. The base class calls both, at creation as well as
 * on selection changes.
 */
#include "ui/lists/AnimatorExpandableListElement.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"

namespace DeziDUzadu {

void AnimatorExpandableListElement::expand() {
  onSelected.invoke();
  show(true);
}

// Runs at creation unless startExpanded is set, so onDeselected can be raised without an earlier
// selection.
void AnimatorExpandableListElement::contract() {
  onDeselected.invoke();
  show(false);
}

void AnimatorExpandableListElement::show(bool expanded) {
  if (engine::Animator* animator = anim.get()) animator->setBool(AnimatorBoolAlias, expanded);
  else engine::log("AnimatorExpandableListElement on '" + object().name() + "': no animator set in anim");
}

void AnimatorExpandableListElement::describe(engine::scene::TypeBuilder<AnimatorExpandableListElement>& t) {
  t.base<ExpandableListElement>();
  t.field("anim", &AnimatorExpandableListElement::anim);
  t.field("AnimatorBoolAlias", &AnimatorExpandableListElement::AnimatorBoolAlias);
}

}  // namespace DeziDUzadu
