/*
 * Makes the dialog, toast and tooltip types known to the scene loader in one call, starting with
 * the foundation components, so a caller needs no separate call for those.
 */
#include "ui/dialogs/DialogsComponents.h"

#include "platform/scene/Registry.h"
#include "platform/scene/ValueCodec.h"
#include "ui/dialogs/AnimatorModal.h"
#include "ui/dialogs/AnimatorToast.h"
#include "ui/dialogs/AnimatorToolTip.h"
#include "ui/dialogs/Modal.h"
#include "ui/dialogs/ModalCancelKey.h"
#include "ui/dialogs/ModalManager.h"
#include "ui/dialogs/NotificationManager.h"
#include "ui/dialogs/Toast.h"
#include "ui/dialogs/ToolTip.h"
#include "ui/dialogs/ToolTipManager.h"
#include "ui/dialogs/ToolTipTarget.h"
#include "ui/foundation/FoundationComponents.h"

namespace DeziDUzadu {

void registerUiDialogsComponents(engine::scene::ComponentRegistry& registry) {
  registerUiFoundationComponents(registry);
  registry.add<AnimatorModal>();
  registry.add<AnimatorToast>();
  registry.add<AnimatorToolTip>();
  // Modal and Toast are plain structs that the managers hold in lists, not components on an
  // object, so they are registered through registerStruct and not through the registry.
  engine::scene::registerStruct<Modal>();
  registry.add<ModalCancelKey>();
  registry.add<ModalManager>();
  registry.add<NotificationManager>();
  engine::scene::registerStruct<Toast>();
  registry.add<ToolTip>();
  registry.add<ToolTipManager>();
  registry.add<ToolTipTarget>();
}

}  // namespace DeziDUzadu
