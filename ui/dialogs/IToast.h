// A dialog that can hide itself after a while: a toast notification.
//
//   toast->display();
//   toast->hide(4);  // hidden 4 s after the last such call
#pragma once

#include "ui/dialogs/IModal.h"

namespace DeziDUzadu {

class IToast : public virtual IModal {
 public:
  using IModal::hide;
  // Hides `seconds` from now, replacing any timed hide still pending.
  virtual void hide(float seconds) = 0;
  [[nodiscard]] virtual bool IsShowing() const = 0;
};

}  // namespace DeziDUzadu
