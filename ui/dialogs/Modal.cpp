/*
 * Ties the two fields of a dialog entry to their scene names.
 */
#include "ui/dialogs/Modal.h"

#include "platform/scene/Registry.h"

using DeziDUzadu::Modal;

void Modal::describe(engine::scene::StructBuilder<Modal>& t) {
  t.field("modalname", &Modal::modalname);
  t.field("modaltemplate", &Modal::modaltemplate);
}
