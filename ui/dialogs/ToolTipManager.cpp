/*
 * Routes show and hide requests to tooltip panels through a map from name to panel. Panels must
 * have registered before a request can reach them; until then the request does nothing.
 */
#include "ui/dialogs/ToolTipManager.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/scene/Registry.h"

namespace DeziDUzadu {

void ToolTipManager::describe(engine::scene::TypeBuilder<ToolTipManager>& t) {
  t.method("hideToolTip", &ToolTipManager::hideToolTip);
}

void ToolTipManager::registerToolTip(const std::string& tooltipname, ToolTip* tooltip) {
  // try_emplace leaves an existing entry untouched, and its second result is false when the name
  // was taken.
  if (!tooltips.try_emplace(tooltipname, tooltip).second)
    engine::log("There is already a ToolTip with name " + tooltipname);
}

ToolTip* ToolTipManager::getToolTip(std::string_view tooltipname) const {
  auto found = tooltips.find(tooltipname);
  return found == tooltips.end() ? nullptr : found->second.get();
}

void ToolTipManager::showToolTip(std::string_view tooltipName, const engine::RectTransform& rectTrans,
                                 std::string tooltipMessage, std::optional<std::string> tooltipHeader,
                                 engine::ui::Sprite toolTipImage) {
  ToolTip* tooltip = getToolTip(tooltipName);
  if (!tooltip) return;
  // Filled before it is shown, so the panel does not appear with the texts of the previous target.
  tooltip->setup(std::move(tooltipMessage), std::move(tooltipHeader), std::move(toolTipImage));
  tooltip->show(rectTrans);
}

void ToolTipManager::hideToolTip(std::string_view tooltipName) {
  if (ToolTip* tooltip = getToolTip(tooltipName)) tooltip->hide();
}

}  // namespace DeziDUzadu
