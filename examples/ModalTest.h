// Shows a modal dialog that has been set up at run time: its text, and reactions to each of
// its three buttons that say in a label which one was pressed (the answers also close it).
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/scene/Describe.h"
#include "platform/ui/Text.h"

namespace DeziDUzadu {

class ModalTest : public engine::Component {
 public:
  static void describe(engine::scene::TypeBuilder<ModalTest>& t);
  void onStart() override;

  void showModal();

 private:

  std::string modalName;
  engine::Ref<engine::ui::Text> feedbackText;
};

}  // namespace DeziDUzadu
