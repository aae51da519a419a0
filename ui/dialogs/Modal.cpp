#include "ui/dialogs/Modal.h"

#include "platform/scene/Registry.h"

using DeziDUzadu::Modal;

REGISTER_STRUCT(Modal) {
  t.field("modalname", &Modal::modalname);
  t.field("modaltemplate", &Modal::modaltemplate);
}
