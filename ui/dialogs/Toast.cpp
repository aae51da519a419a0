#include "ui/dialogs/Toast.h"

#include "platform/scene/Registry.h"

using DeziDUzadu::Toast;

REGISTER_STRUCT(Toast) {
  t.field("toastname", &Toast::toastname);
  t.field("toastTemplate", &Toast::toastTemplate);
}
