// Shows a toast notification with the title typed into one input field for the number of
// seconds typed into another (2 when that is not a whole number). While one still shows,
// another one stacks below it.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/scene/Describe.h"
#include "platform/ui/InputField.h"

namespace DeziDUzadu {

class ToastTest : public engine::Component {
 public:
  static void describe(engine::scene::TypeBuilder<ToastTest>& t);
  std::string toastname = "SimpleNotification";
  engine::Ref<engine::ui::InputField> TitleInput;
  engine::Ref<engine::ui::InputField> TimeInput;

  void showToast();
};

}  // namespace DeziDUzadu
