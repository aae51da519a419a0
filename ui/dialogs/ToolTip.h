// A tooltip panel: a message, an optional header and an optional picture, shown next to a screen
// element. It registers itself by name with the ToolTipManager when it is created, so one panel
// serves every ToolTipTarget that names it. This one shows and hides by its canvas group's
// opacity; the scene decides whether it starts visible. A panel that would leave its canvas
// opens on the other side of the target's point, and is then moved inside; its tail, when it has
// one (a part that hangs from the panel's lower edge, its rectangle's pivot at its top middle),
// moves along the edge to stay under the target's point, and turns to the upper edge when the
// panel opens below it.
#pragma once

#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/scene/Describe.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace DeziDUzadu {

class ToolTip : public engine::Component {
 public:
  static void describe(engine::scene::TypeBuilder<ToolTip>& t);
  void onCreate() override;
  // Puts the panel's pivot where `target`'s is (kept inside the canvas), then shows it.
  virtual void show(const engine::RectTransform& target);
  virtual void hide();
  // An absent header or sprite leaves the one shown; an empty header is shown (cleared).
  virtual void setup(std::string toolTipMessage, std::optional<std::string> toolTipHeadline,
                     engine::ui::Sprite toolTipSprite);

  std::string toolTipName;
  engine::Ref<engine::ui::Text> toolTipText;
  engine::Ref<engine::ui::Text> toolTipHeader;   // may be absent
  engine::Ref<engine::ui::Image> toolTipImage;  // may be absent
  engine::Ref<engine::RectTransform> toolTipTail;  // may be absent

 protected:
  // The world position and pivot of `target`, flipped and moved as the canvas needs.
  void placeAt(const engine::RectTransform& target);
  void logMissing(const char* what) const;

 private:
  // Brings the tail under (or over) the world point, within the panel's straight edge.
  void pointTailAt(const engine::RectTransform& panel, engine::Vec3 point);

  engine::Ref<engine::ui::CanvasGroup> cgroup;
  float tailOverlap = 0;  // how far the tail reaches into the panel, as the scene placed it
};

}  // namespace DeziDUzadu
