/*
 * Fills a tooltip panel, places it at a screen element and switches it by its canvas group's
 * opacity. Placing takes position and pivot from the target, then flips and clamps the panel
 * against its canvas, and turns to the tail last, because the tail depends on where the panel
 * ended up.
 */
#include "ui/dialogs/ToolTip.h"

#include <algorithm>
#include <cmath>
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
  t.field("toolTipTail", &ToolTip::toolTipTail);
  t.method("hide", &ToolTip::hide);
}

void ToolTip::onCreate() {
  cgroup.reset(getComponent<engine::ui::CanvasGroup>());
  // Read once here, because pointTailAt later overwrites the tail's anchored position and applies
  // this distance with either sign.
  if (toolTipTail) tailOverlap = std::abs(toolTipTail->anchoredPosition().y);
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
  if (toolTipText) toolTipText->setText(std::move(toolTipMessage));
  else logMissing("toolTipText");
  // The header and picture parts are optional, so a missing one is passed over without a log.
  if (toolTipHeadline && toolTipHeader) toolTipHeader->setText(std::move(*toolTipHeadline));
  if (toolTipSprite && toolTipImage) toolTipImage->setSprite(std::move(toolTipSprite));
}

void ToolTip::placeAt(const engine::RectTransform& target) {
  transform().setPosition(target.position());
  engine::RectTransform* panel = rectTransform();
  if (!panel) return;
  panel->setPivot(target.pivot());
  if (std::optional<engine::Rect> area = canvasArea(object())) {
    flipInto(*panel, *area);
    clampInto(*panel, *area);
  }
  // Takes the target's point, not the panel's position, since clamping may have moved the panel
  // away from it.
  if (toolTipTail) pointTailAt(*panel, target.position());
}

void ToolTip::pointTailAt(const engine::RectTransform& panel, engine::Vec3 point) {
  engine::RectTransform& tail = *toolTipTail;
  const engine::Rect area = fullSizeArea(panel);
  if (area.width <= 0) return;
  // Clear of the panel's rounded corners: a tail's width from each end.
  const float reach = std::min(0.5f, tail.rect().width / area.width);
  // With the area starting at x 100, 200 wide, and a tail 20 wide, reach is 0.1; a point at x 110
  // gives 0.05 and is raised to 0.1.
  const float along = std::clamp((point.x - area.x) / area.width, reach, 1 - reach);
  const bool below = panel.pivot().y > 0.5f;  // the panel hangs below its point
  tail.setAnchors({along, below ? 1.0f : 0.0f}, {along, below ? 1.0f : 0.0f});
  tail.setAnchoredPosition({0, below ? -tailOverlap : tailOverlap});
  const engine::Vec3 scale = tail.localScale();
  // Taking the absolute value first makes repeated calls settle on the same direction instead of
  // turning the tail back each time.
  tail.setLocalScale({scale.x, below ? -std::abs(scale.y) : std::abs(scale.y), scale.z});
}

void ToolTip::logMissing(const char* what) const {
  engine::log(type().name + " '" + toolTipName + "' on '" + object().name() + "': no " + what);
}

}  // namespace DeziDUzadu
