// A screen element that shows a named tooltip while the pointer rests on it: entering fills the
// panel with this element's texts and places it at tooltipPosition, leaving hides the panel (by
// name, whichever element showed it last). The element needs a graphic that pointer rays hit.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/RectTransform.h"
#include "platform/scene/Describe.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Sprite.h"

namespace DeziDUzadu {

class ToolTipTarget : public engine::Component,
                      public engine::ui::IPointerEnterHandler,
                      public engine::ui::IPointerExitHandler {
 public:
  static void describe(engine::scene::TypeBuilder<ToolTipTarget>& t);
  void onPointerEnter(engine::ui::PointerEventData& eventData) override;
  void onPointerExit(engine::ui::PointerEventData& eventData) override;

  std::string ToolTipName;
  std::string ToolTipHeader;
  std::string ToolTipMessage;
  engine::ui::Sprite ToolTipImage;  // may be absent
  engine::Ref<engine::RectTransform> tooltipPosition;
};

}  // namespace DeziDUzadu
