/*
 * Ties the two fields of a toast entry to their scene names.
 */
#include "ui/dialogs/Toast.h"

#include "platform/scene/Registry.h"

using DeziDUzadu::Toast;

void Toast::describe(engine::scene::StructBuilder<Toast>& t) {
  t.field("toastname", &Toast::toastname);
  t.field("toastTemplate", &Toast::toastTemplate);
}
