// The game's own component: a badge that pulses (a tween), a dialog that asks a question and a
// toast that answers it, each from the toolkit's templates.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/scene/Describe.h"

namespace mygame {

class Showcase : public engine::Component {
 public:
  static void describe(engine::scene::TypeBuilder<Showcase>& t);

  engine::Ref<engine::Transform> badge;
  std::string dialogName = "Question";
  std::string toastName = "Note";

  void onStart() override;
  // What the scene's buttons call.
  void ask();
  void notify(const std::string& text);
};

}  // namespace mygame
