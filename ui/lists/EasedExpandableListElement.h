// An expandable element that eases the minimum sizes with the tween engine. A running tween is
// not stopped: when a contraction starts during an expansion both write the sizes until each
// ends, and the later one, ending later, leaves its target.
#pragma once

#include "platform/scene/Describe.h"
#include "tween/Easing.h"
#include "ui/lists/ExpandableListElement.h"

namespace DeziDUzadu {

class EasedExpandableListElement : public ExpandableListElement {
 public:
  static void describe(engine::scene::TypeBuilder<EasedExpandableListElement>& t);
  void onCreate() override { ExpandableListElement::onCreate(); }

 protected:
  void expand() override;
  void contract() override;

 private:
  void easeTo(engine::Vec2 size);

  EasingTypes easing = EasingTypes::Linear;
  float animationLength = 0.5f;  // seconds of game time
};

}  // namespace DeziDUzadu
