// An expandable element whose animation state machine shows the change: expanding raises
// onSelected and sets a bool parameter, contracting raises onDeselected and clears it. The
// layout element is left alone (the animation may resize it). As the plain element raises the
// same events first, a selection raises onSelected twice and a loss onDeselected twice.
#pragma once

#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Ref.h"
#include "platform/scene/Describe.h"
#include "ui/lists/ExpandableListElement.h"

namespace DeziDUzadu {

class AnimatorExpandableListElement : public ExpandableListElement {
 public:
  static void describe(engine::scene::TypeBuilder<AnimatorExpandableListElement>& t);
  void onCreate() override { ExpandableListElement::onCreate(); }

 protected:
  void expand() override;
  void contract() override;

 private:
  void show(bool expanded);

  engine::Ref<engine::Animator> anim;
  std::string AnimatorBoolAlias;  // a bool parameter of anim
};

}  // namespace DeziDUzadu
