/*
 * Turns pointer enter and exit events into show and hide requests to the tooltip manager, with the
 * panel's name as the link between the two.
 */
#include "ui/dialogs/ToolTipTarget.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"
#include "ui/dialogs/ToolTipManager.h"

namespace DeziDUzadu {

void ToolTipTarget::describe(engine::scene::TypeBuilder<ToolTipTarget>& t) {
  t.field("ToolTipName", &ToolTipTarget::ToolTipName);
  t.field("ToolTipHeader", &ToolTipTarget::ToolTipHeader);
  t.field("ToolTipMessage", &ToolTipTarget::ToolTipMessage);
  t.field("ToolTipImage", &ToolTipTarget::ToolTipImage);
  t.field("tooltipPosition", &ToolTipTarget::tooltipPosition);
}

void ToolTipTarget::onPointerEnter(engine::ui::PointerEventData&) {
  // The position is dereferenced below, so without one the tooltip is not requested.
  if (!tooltipPosition) {
    engine::log("ToolTipTarget on '" + object().name() + "': no tooltipPosition to show " + ToolTipName + " at");
    return;
  }
  // The header is a plain string and so arrives as a present value: an empty one clears the header
  // another target left on the shared panel.
  ToolTipManager::instance().showToolTip(ToolTipName, *tooltipPosition, ToolTipMessage, ToolTipHeader, ToolTipImage);
}

void ToolTipTarget::onPointerExit(engine::ui::PointerEventData&) {
  ToolTipManager::instance().hideToolTip(ToolTipName);
}

}  // namespace DeziDUzadu
