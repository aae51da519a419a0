// Next and previous buttons for a pager: each click that the pager carries out also fires a
// trigger of the state machine on this object (to animate the button).
#pragma once

#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/scene/Describe.h"
#include "ui/pages/PageController.h"

namespace DeziDUzadu {

class Pagination : public engine::Component {
 public:
  static void describe(engine::scene::TypeBuilder<Pagination>& t);
  engine::Ref<PageController> controller;
  engine::Ref<engine::Animator> anim;
  // The trigger parameter fired on a successful click.
  std::string clickedTriggerAlias;
  int clickedBoolID = 0;

  void onCreate() override;

  // Bound to the buttons.
  void changeUp();
  void changeDown();

 private:
  [[nodiscard]] bool hasController() const;
  void clicked(bool changed);
};

}  // namespace DeziDUzadu
