// The scene's tooltip panels by name. Panels register themselves when they are created; the
// manager never forgets a name, and a destroyed panel counts as absent. It needs nothing from
// the scene, so one made on first access works fully.
//
//   ToolTipManager::instance().showToolTip("Info", anchor, "Buys the sword", "Shop", {});
//   ToolTipManager::instance().hideToolTip("Info");
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/RectTransform.h"
#include "platform/scene/Describe.h"
#include "platform/ui/Sprite.h"
#include "tween/SceneSingleton.h"
#include "ui/dialogs/ToolTip.h"

namespace DeziDUzadu {

class ToolTipManager : public SceneSingleton<ToolTipManager> {
 public:
  static void describe(engine::scene::TypeBuilder<ToolTipManager>& t);
  // A name already taken is logged and keeps its first panel.
  void registerToolTip(const std::string& tooltipname, ToolTip* tooltip);
  // The panel registered under the name (case-sensitive), or nullptr.
  [[nodiscard]] ToolTip* getToolTip(std::string_view tooltipname) const;
  // Fills the named panel and shows it at `rectTrans`; an unknown name does nothing.
  void showToolTip(std::string_view tooltipName, const engine::RectTransform& rectTrans, std::string tooltipMessage,
                   std::optional<std::string> tooltipHeader, engine::ui::Sprite toolTipImage);
  void hideToolTip(std::string_view tooltipName);

 private:
  std::map<std::string, engine::Ref<ToolTip>, std::less<>> tooltips;
};

}  // namespace DeziDUzadu
