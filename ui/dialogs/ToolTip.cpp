/*
 * Fills, places and reveals one tooltip panel. Creation finds the canvas group and registers the
 * panel; after that the manager calls setup() and then show(), which positions the panel before
 * raising its opacity. Hiding lowers the opacity and leaves the object active and its contents in
 * place.
 */
#include "ui/dialogs/ToolTip.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"
#include "ui/dialogs/ToolTipManager.h"
#include "ui/foundation/KeepOnCanvas.h"

namespace DeziDUzadu {

void ToolTip::describe(engine::scene::TypeBuilder<ToolTip>& t) {
  t.field("toolTipName", &ToolTip::toolTipName);
  t.field("toolTipText", &ToolTip::toolTipText);
  t.field("toolTipHeader", &ToolTip::toolTipHeader);
  t.field("toolTipImage", &ToolTip::toolTipImage);
  t.method("hide", &ToolTip::hide);
}

void ToolTip::onCreate() {
  cgroup.reset(getComponent<engine::ui::CanvasGroup>());
  ToolTipManager::instance().registerToolTip(toolTipName, this);
}

void ToolTip::show(const engine::RectTransform& target) {
  placeAt(target);
  if (cgroup) cgroup->setAlpha(1);
  else logMissing("canvas group");
}

void ToolTip::hide() {
  if (cgroup) cgroup->setAlpha(0);
  else logMissing("canvas group");
}

void ToolTip::setup(std::string toolTipMessage, std::optional<std::string> toolTipHeadline,
                    engine::ui::Sprite toolTipSprite) {
  // The message text is required, so its absence is logged; a missing header or picture element is
  // skipped silently.
  if (toolTipText) toolTipText->setText(std::move(toolTipMessage));
  else logMissing("toolTipText");
  if (toolTipHeadline && toolTipHeader) toolTipHeader->setText(std::move(*toolTipHeadline));
  if (toolTipSprite && toolTipImage) toolTipImage->setSprite(std::move(toolTipSprite));
}

void ToolTip::placeAt(const engine::RectTransform& target) {
  transform().setPosition(target.position());
  engine::RectTransform* panel = rectTransform();
  if (!panel) return;
  // Taking over the target's pivot decides which way the panel extends from the point: a pivot x
  // of 0 opens it to the right, 1 to the left.
  panel->setPivot(target.pivot());
  if (std::optional<engine::Rect> area = canvasArea(object())) {
    // Flipping comes first because it keeps the panel attached to the target's point; clamping
    // then moves it off that point by whatever still sticks out.
    flipInto(*panel, *area);
    clampInto(*panel, *area);
  }
}

void ToolTip::logMissing(const char* what) const {
  engine::log(type().name + " '" + toolTipName + "' on '" + object().name() + "': no " + what);
}

}  // namespace DeziDUzadu
